/*
 * Builds a stop on the road where a passenger is picked up or dropped off, and hands its parts to
 * the activity that runs it. The shape comes from cached meshes: a painted square, a pin above it
 * and, at a drop-off, a checkpoint flag. Trigger boxes placed along the point's z are told apart
 * by their tags. The kind of point decides the colours, the number of markers and whether a
 * passenger is supplied.
 */
#include "content/people/pick_up_point.h"

#include <fmt/format.h>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "content/kit/road_pieces.h"
#include "content/people/passenger.h"
#include "content/widgets/widget_palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/check_point_in_game_view.h"
#include "gameplay/people/pick_up_point_activity.h"

using MeshKit::Pose;
using namespace people::PointLayout;

namespace people {
namespace {

constexpr Color PickUpColor = kit::palette::CabYellow;
constexpr Color DropOffColor = Color::Hex(0x35d06a);
constexpr Color CheckColor = Color::Hex(0x3fa7f0);
constexpr float MarkerHeight = 3.4f;

// The box is centred at half its height, so it stands on the parent's ground level instead of
// sinking halfway below it. It reaches `depth` / 2 to either side of `z`: a depth of 0.6 covers
// 0.3 before and 0.3 after.
SceneObject& Zone(SceneObject& parent, std::string name, std::string tag, float z, float depth) {
    SceneObject& zone = parent.AddChild(std::move(name), {0, ZoneHeight / 2, z});
    zone.SetTag(std::move(tag));
    auto& collider = zone.Add<Collider>();
    collider.SetSize({ZoneWidth, ZoneHeight, depth});
    collider.SetTrigger(true);
    return zone;
}

/// A fat pin standing over the point, bright enough to find from afar.
SharedMesh PinMesh(Color color) {
    // The colour is part of the cache key because it is baked into the mesh; without it, pins of
    // different colours would share whichever was built first. The cone is turned over to point
    // down, and the white ball sits far enough toward -z to stand about 0.1 out of the 0.75 head.
    return kit::MeshCache::Get(fmt::format("people pin {} {} {}", color.r, color.g, color.b), [color] {
        return MeshKit::Merge({
            {MeshKit::Sphere(0.75f, color, 8, true), Pose({0, 1.05f, 0})},
            {MeshKit::Cone(0.62f, 1.1f, color.Darker(0.08f), 16, true), Pose({0, 0.9f, 0}, {180, 0, 0})},
            {MeshKit::Sphere(0.3f, kit::palette::SignWhite, 6, true), Pose({0, 1.12f, -0.55f})},
        });
    });
}

/// The square painted round the spot where the car stops.
SharedMesh BaseMesh(Color color) {
    // The side bars are centred on the square's edge, so with a size of 3.2 and a line of 0.28 the
    // paint reaches 1.74 from the middle. The two turned bars are 1.76 long and cross at the
    // centre, well inside the frame. As with the pin, the key must name the colour.
    return kit::MeshCache::Get(fmt::format("people base {} {} {}", color.r, color.g, color.b), [color] {
        const float size = 3.2f, line = 0.28f, h = 0.02f;
        return MeshKit::Merge({
            {MeshKit::Box({size, h, line}, color), Pose({0, 0, size / 2})},
            {MeshKit::Box({size, h, line}, color), Pose({0, 0, -size / 2})},
            {MeshKit::Box({line, h, size}, color), Pose({size / 2, 0, 0})},
            {MeshKit::Box({line, h, size}, color), Pose({-size / 2, 0, 0})},
            {MeshKit::Box({size * 0.55f, h, line}, color), Pose({0, 0, 0}, {0, 45, 0})},
            {MeshKit::Box({size * 0.55f, h, line}, color), Pose({0, 0, 0}, {0, -45, 0})},
        });
    });
}

/// A floating marker with the zone that tells the car it is there.
SceneObject& Marker(SceneObject& point, std::string name, Color color) {
    // The zone is a child of the marker, not of the point, so it goes wherever the marker goes.
    // Its tag is the same for every marker, whatever its colour.
    SceneObject& marker = point.AddChild(std::move(name));
    SceneObject& pin = marker.AddChild("Pin", {0, MarkerHeight, 0});
    pin.Add<MeshRenderer>(PinMesh(color), kit::materials::Plain());
    Zone(marker, "Zone", "PickUpIndicator", IndicatorZ, 4);
    return marker;
}

void CheckpointBanner(SceneObject& point, PickUpPointActivity& activity) {
    SceneObject& checkpoint = point.AddChild("Checkpoint", {-2.6f, kit::RoadSizes::PavementHeight, 0});
    auto& view = checkpoint.Add<CheckPointInGameView>();
    SceneObject& stand = checkpoint.AddChild("Stand");
    // The pole and flag have fixed colours, so a plain name is enough as their key.
    stand.Add<MeshRenderer>(kit::MeshCache::Get("people checkpoint pole",
                                                [] {
                                                    return MeshKit::Merge({
                                                        {MeshKit::Cylinder(0.09f, 4.2f, kit::palette::Iron, 8)},
                                                        {MeshKit::Cylinder(0.3f, 0.12f, kit::palette::Iron, 10)},
                                                    });
                                                }),
                            kit::materials::Plain());
    // The flag is an object apart from the pole, as the view takes a reference to each.
    SceneObject& banner = checkpoint.AddChild("Banner", {0, 3.6f, 0});
    banner.Add<MeshRenderer>(
        kit::MeshCache::Get("people checkpoint flag",
                            [] {
                                // Centred at 0.8 and 1.5 wide, the flag runs from x = 0.05 to
                                // 1.55, so its inner edge is buried in the pole of radius 0.09 and
                                // no gap shows. The white stripe is 0.02 thicker than the cloth
                                // and stands out by 0.01 on both faces, which keeps the surfaces
                                // from coinciding.
                                return MeshKit::Merge({
                                    {MeshKit::Box({1.5f, 0.9f, 0.06f}, CheckColor, 0.03f), Pose({0.8f, 0, 0})},
                                    {MeshKit::Box({1.1f, 0.16f, 0.08f}, kit::palette::SignWhite), Pose({0.8f, 0, 0})},
                                });
                            }),
        kit::materials::Plain());
    view._stand = stand;
    view._banner = banner;
    activity._checkPointInGame = view;
}

}  // namespace

PickUpPointActivity& PickUpPoint(SceneObject& parent, std::string name, PointKind kind, Vec3 position) {
    SceneObject& point = parent.AddChild(std::move(name), position);
    auto& activity = point.Add<PickUpPointActivity>();
    // Every kind except `DropOff` is a pick-up, so a kind added later would be treated as one too.
    const bool pickUp = kind != PointKind::DropOff;
    activity.isPickUpPoint = pickUp;
    const Color color = pickUp ? PickUpColor : DropOffColor;

    SceneObject& base = point.AddChild("PointBase", {0, kit::RoadSizes::PaintHeight, 0});
    base.Add<MeshRenderer>(BaseMesh(color), kit::materials::Paint());
    activity.PointBase = base;

    // A drop-off has two markers at the same spot, this one in the check colour and a second in
    // the drop-off green, so their pins overlap whenever both are shown.
    activity.PickUpIndicator = Marker(point, "PickUpIndicator", pickUp ? PickUpColor : CheckColor);
    if (!pickUp) activity._redIndicator = Marker(point, "RedIndicator", DropOffColor);

    // The activity gets no reference to this zone, unlike the two after it; its tag is what
    // identifies it.
    Zone(point, "Waving", "Waving", WavingZ, 3);
    activity._slowDown = Zone(point, "SlowDown", "SlowDown", SlowDownZ, 2);
    activity._stop = Zone(point, "Stop", "Stop", StopZ, 0.6f);

    // A quarter turn about y swings +z round to +x, from the left pavement toward the road.
    SceneObject& standing = point.AddChild("ManStandingPoint", StandingPoint);
    standing.SetLocalEulerAngles({0, 90, 0});
    activity.ManStandingPoint = standing;
    // Other pick-ups leave `Man` unset here.
    if (kind == PointKind::ArmedPickUp) activity.Man = Passenger();
    if (!pickUp) {
        activity.dropOffPosition = point.AddChild("DropOffPosition", DropOffSpot);
        CheckpointBanner(point, activity);
    }
    return activity;
}

}  // namespace people
