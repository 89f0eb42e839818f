/*
 * Builds a railway across a road segment: the track, two signal posts, the trains and the point
 * where they leave. Trains makes one template for each livery, and RailwayCrossing hands them to a
 * spawner together with the path, the two lamp switches and the end trigger. The track runs along
 * the railway's x axis, while the trains are modelled facing +z with the locomotive's nose at the
 * origin. The sizes of carriage, gap and rail are shared, so that meshes, colliders and path
 * height agree.
 */
#include "content/hazards/trains.h"

#include <string>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "content/kit/road_pieces.h"
#include "engine/audio/audio_source.h"
#include "engine/path/bezier_path.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/hazards/train_control.h"
#include "gameplay/hazards/train_spawner.h"
#include "gameplay/level/place_in_path.h"
#include "gameplay/level/position_spawner_and_destroyer.h"

namespace hazards_content {
namespace {

using kit::RoadSizes::KerbWidth;
using kit::RoadSizes::LaneWidth;
using kit::RoadSizes::PavementHeight;
using MeshKit::Pose;

constexpr float CarriageLength = 11.5f, Gap = 0.6f, Width = 2.8f;
constexpr int Carriages = 3;
constexpr float RailHeight = 0.1f;

// The name goes into the template's name and the mesh keys, so each livery needs its own; two with
// the same name would ask the cache for the same mesh.
struct Livery {
    const char* name;
    Color body, band, roof;
};

constexpr Livery Liveries[] = {
    {"red", Color::Hex(0xd8352a), Color::Hex(0xf7f3ea), Color::Hex(0x5a606e)},
    {"blue", Color::Hex(0x2f6fb5), Color::Hex(0xf6c343), Color::Hex(0xdfe3ea)},
    {"green", Color::Hex(0x2a9d8f), Color::Hex(0xf4a261), Color::Hex(0x3d3f4a)},
};

/// A carriage, or the locomotive with its cab and lamps; they face +z and stand on the rails.
Mesh CarriageMesh(const Livery& livery, bool locomotive) {
    // The body spans 0.75 to 3.65 in height. The windows start at z = -4.55 and step by 1.6 while
    // below 4.75, which gives six on each side.
    const float floor = 0.75f, height = 2.9f;
    Mesh mesh;
    MeshKit::Append(
        mesh, {MeshKit::Box({Width, height, CarriageLength}, livery.body, 0.25f), Pose({0, floor + height / 2, 0})});
    MeshKit::Append(
        mesh, {MeshKit::Box({Width + 0.04f, 0.35f, CarriageLength - 0.4f}, livery.band), Pose({0, floor + 0.9f, 0})});
    MeshKit::Append(mesh, {MeshKit::Box({Width - 0.3f, 0.3f, CarriageLength - 0.6f}, livery.roof, 0.12f),
                           Pose({0, floor + height + 0.12f, 0})});
    // A row of windows down each side.
    for (float z = -CarriageLength / 2 + 1.2f; z < CarriageLength / 2 - 1; z += 1.6f)
        for (float side : {-1.f, 1.f})
            MeshKit::Append(mesh, {MeshKit::Box({0.06f, 0.8f, 1.1f}, kit::palette::Glass),
                                   Pose({side * (Width / 2 + 0.01f), floor + 1.85f, z})});
    // Bogies under both ends.
    for (float z : {-CarriageLength / 2 + 2, CarriageLength / 2 - 2})
        for (float side : {-1.f, 1.f})
            for (float dz : {-0.7f, 0.7f})
                MeshKit::Append(mesh, {MeshKit::Cylinder(0.42f, 0.2f, kit::palette::Rubber, 10),
                                       Pose({side * 0.72f, 0.45f, z + dz}, {0, 0, 90})});
    MeshKit::Append(mesh, {MeshKit::Box({Width - 0.5f, 0.35f, CarriageLength - 1}, kit::palette::Trim),
                           Pose({0, floor - 0.1f, 0})});
    // The windscreen, lamps and bumper go on the +z end only, so the locomotive has to be the
    // leading carriage.
    if (locomotive) {
        const float nose = CarriageLength / 2;
        MeshKit::Append(mesh, {MeshKit::Box({Width - 0.4f, 1.0f, 0.06f}, kit::palette::Glass),
                               Pose({0, floor + 2.1f, nose + 0.01f})});
        for (float side : {-1.f, 1.f})
            MeshKit::Append(mesh, {MeshKit::Box({0.4f, 0.3f, 0.08f}, kit::palette::HeadLight),
                                   Pose({side * 0.9f, floor + 0.7f, nose + 0.02f})});
        MeshKit::Append(mesh, {MeshKit::Box({Width - 0.2f, 0.5f, 0.5f}, kit::palette::LaneYellow, 0.1f),
                               Pose({0, floor + 0.25f, nose})});
    }
    return mesh;
}

// The livery is captured by value, so the template keeps its own copy for whenever it is built.
Template Train(const Livery& livery) {
    return Template(std::string("Train ") + livery.name, [livery](SceneObject& root) {
        root.SetTag("EnemyTrain");
        auto& train = root.Add<TrainControl>();
        train._audioSource = root.Add<AudioSource>();
        // The root is at the locomotive's nose, so that the train runs into view behind it.
        const float total = Carriages * CarriageLength + (Carriages - 1) * Gap;
        // One box covers the whole train, gaps included, so nothing slips between the carriages.
        // It is centred at z = -17.85, half the length behind the nose, and spans 0.4 to 4.0 in
        // height.
        auto& box = root.Add<Collider>();
        box.SetSize({Width, 3.6f, total});
        box.SetCenter({0, 2.2f, -total / 2});
        // Carriage centres fall at z = -5.75, -17.85 and -29.95, so the last one ends at -35.7,
        // just where the collider does.
        for (int i = 0; i < Carriages; i++) {
            const bool locomotive = i == 0;
            // The key names both livery and kind, since both shape the mesh; the two plain
            // carriages of a train share one.
            const std::string key = std::string("train ") + livery.name + (locomotive ? " loco" : " carriage");
            SceneObject& carriage = root.AddChild(locomotive ? "Locomotive" : "Carriage",
                                                  {0, 0, -CarriageLength / 2 - float(i) * (CarriageLength + Gap)});
            carriage.Add<MeshRenderer>(kit::MeshCache::Get(key, [&] { return CarriageMesh(livery, locomotive); }),
                                       kit::materials::Plain());
        }
    });
}

// Laid along x and centred on the origin, with a sleeper every 1.1.
Mesh TrackMesh(float length) {
    Mesh mesh;
    for (float x = -length / 2; x <= length / 2; x += 1.1f)
        MeshKit::Append(mesh,
                        {MeshKit::Box({0.35f, 0.08f, 2.6f}, kit::palette::Wood.Darker(0.25f)), Pose({x, 0.04f, 0})});
    // The rails lie 0.72 either side of the middle, the same distance as the carriages' wheels.
    // Their tops are at 0.14.
    for (float side : {-0.72f, 0.72f})
        MeshKit::Append(mesh, {MeshKit::Box({length, 0.1f, 0.12f}, kit::palette::Chrome), Pose({0, 0.09f, side})});
    // A bed of ballast between the rails, proud of the road so that nothing flickers.
    MeshKit::Append(mesh,
                    {MeshKit::Box({length, 0.02f, 3.4f}, kit::palette::Iron.Lighter(0.35f)), Pose({0, 0.01f, 0})});
    return mesh;
}

/// A post with a cross-buck and two red lamps side by side; the lit faces are separate objects.
SceneObject& SignalPost(SceneObject& parent, Vec3 position, float yaw, SceneObject& leftLit, SceneObject& rightLit) {
    // The post hangs under `parent`, but its lit faces hang under the two switches, which both
    // posts share. Switching one object thus lights the same lamp on both posts at once.
    SceneObject& post = parent.AddChild("Signal post", position);
    post.SetLocalEulerAngles({0, yaw, 0});
    // Static, so that the mesh is built on the first call only and the lambda below can return it
    // without capturing it.
    static const Mesh body = MeshKit::Merge({
        {MeshKit::Cylinder(0.1f, 3.4f, kit::palette::SignWhite, 8)},
        {MeshKit::Box({1.6f, 0.22f, 0.05f}, kit::palette::SignWhite), Pose({0, 3.2f, 0.08f}, {0, 0, 35})},
        {MeshKit::Box({1.6f, 0.22f, 0.05f}, kit::palette::SignWhite), Pose({0, 3.2f, 0.08f}, {0, 0, -35})},
        {MeshKit::Box({1.1f, 0.45f, 0.2f}, kit::palette::Checker, 0.06f), Pose({0, 2.3f, 0.12f})},
        {MeshKit::Cylinder(0.18f, 0.06f, kit::palette::TailLight, 12), Pose({-0.3f, 2.3f, 0.24f}, {90, 0, 0})},
        {MeshKit::Cylinder(0.18f, 0.06f, kit::palette::TailLight, 12), Pose({0.3f, 2.3f, 0.24f}, {90, 0, 0})},
    });
    post.Add<MeshRenderer>(kit::MeshCache::Get("signal post", [] { return body; }), kit::materials::Plain());
    static const Mesh lamp = MeshKit::Cylinder(0.2f, 0.04f, kit::palette::BrakeGlow, 12);
    const SharedMesh lit = kit::MeshCache::Get("signal lamp lit", [] { return lamp; });
    // The lit faces hang under the two switches, which sit at the railway's origin like the posts.
    const Quat turn = Euler({0, yaw, 0});
    // The offset is turned by the post's yaw, because the faces do not inherit it. At yaw 180 the
    // left lamp's x of -0.3 becomes 0.3 and its z of 0.29 becomes -0.29. The lit disc is a little
    // wider than the dark lamp, 0.2 against 0.18, and sits in front of it, so it covers it.
    for (auto [lamps, x] : {std::pair<SceneObject*, float>{&leftLit, -0.3f}, {&rightLit, 0.3f}}) {
        SceneObject& face = lamps->AddChild("Lamp", position + turn * Vec3(x, 2.3f, 0.29f));
        face.SetLocalEulerAngles({90, yaw, 0});
        face.Add<MeshRenderer>(lit, kit::materials::Glow());
    }
    return post;
}

}  // namespace

// The templates are made on the first call and kept; callers get a copy of the list, so changing
// theirs leaves the others alone.
std::vector<Template> Trains() {
    static const std::vector<Template> trains = [] {
        std::vector<Template> list;
        for (const Livery& livery : Liveries) list.push_back(Train(livery));
        return list;
    }();
    return trains;
}

// `z` is the place along the segment where the track crosses. Everything else is set relative to
// the railway object, so moving that moves the whole crossing.
void RailwayCrossing(SceneObject& segment, float z) {
    SceneObject& railway = segment.AddChild("Railway", {0, 0, z});
    // The key holds no length, which works because the track is the same length at each crossing.
    railway.AddChild("Track").Add<MeshRenderer>(
        kit::MeshCache::Get("track", [] { return TrackMesh(2 * TrackHalfLength); }), kit::materials::Plain(), true);

    // Empty objects that serve as switches for the lamps. They must stay at the railway's origin
    // without rotation, since SignalPost places the lit faces in their space as if it were the
    // railway's.
    SceneObject& leftLit = railway.AddChild("Signal left");
    SceneObject& rightLit = railway.AddChild("Signal right");
    const float kerb = 2 * LaneWidth / 2 + KerbWidth + 0.7f;
    // The posts stand on opposite sides of both road and track and face each other across the
    // rails, so whoever approaches sees the lamps of the post beyond the track.
    SignalPost(railway, {-kerb, PavementHeight, -3.2f}, 0, leftLit, rightLit);
    SignalPost(railway, {kerb, PavementHeight, 3.2f}, 180, leftLit, rightLit);
    // Both lamps start dark; the spawner is given the two switches below.
    leftLit.SetActive(false);
    rightLit.SetActive(false);

    SceneObject& spawnerObject = railway.AddChild("Trains");
    auto& spawner = spawnerObject.Add<TrainSpawner>();
    // A straight run from -x to +x at ground level. The elevation below lifts the trains to 0.15,
    // just over the rail tops at 0.14.
    BezierPath track({{-TrackHalfLength, 0, 0}, {0, 0, 0}, {TrackHalfLength, 0, 0}});
    spawner.path = spawnerObject.Add<Path>(std::move(track));
    spawner.elevation = {0, RailHeight + 0.05f, 0};
    spawner.Trains = Trains();
    spawner.TrainSignalLightLeft = leftLit;
    spawner.TrainSignalLightRight = rightLit;
    SceneObject& end = spawnerObject.AddChild("Track end", {TrackHalfLength - 1, 0, 0});
    end.SetTag("CarDestroyer");
    // The trigger spans the track with room to spare: 6 wide and 6 high from the ground, against a
    // train 2.8 wide and about 4 high.
    auto& endBox = end.Add<Collider>();
    endBox.SetSize({1, 6, 6});
    endBox.SetCenter({0, 3, 0});
    endBox.SetTrigger(true);
    spawner.trainDestoryer = end;

    // Ties the same path to its two ends: the spawner's own object is the start, the tagged
    // trigger the end.
    auto& line = spawnerObject.Add<PositionSpawnerAndDestroyer>();
    line.path = spawner.path;
    line.spawner = spawnerObject;
    line.destroyer = end;
    // The trains are parked a metre before the track's end.
    auto& place = end.Add<PlaceInPath>();
    place.path = spawner.path;
    // The vertex path has to be set before its length and the nearest point are read from it. Both
    // numbers are worked out once, here, so moving the end object or changing the path later does
    // not update them.
    place.vertexPath = spawner.path->Vertices();
    place.totalDistance = place.vertexPath.Length();
    place.percentage = place.vertexPath.ClosestTime(end.Position());
}

}  // namespace hazards_content
