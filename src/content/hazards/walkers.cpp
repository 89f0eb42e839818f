/*
 * Builds the templates for two kinds of walker and sets spawners on a street segment, each with a
 * closed path to send them round. Both templates share the figures from `Bodies`, while the
 * crossing one adds what a collision needs. `ZebraWalkers` and `PavementWalkers` work out their
 * points from the road's sizes, hand them to `Loop` for the path, then give the spawner its
 * templates. Across the road x runs from the middle, negative on the left, and z runs along the
 * segment.
 */
#include "content/hazards/walkers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "content/kit/person_builder.h"
#include "content/kit/person_clips.h"
#include "content/kit/road_pieces.h"
#include "engine/path/bezier_path.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "gameplay/feedback/target.h"
#include "gameplay/hazards/man_spawner.h"
#include "gameplay/hazards/orvessa_man_control.h"
#include "gameplay/hazards/risky_object.h"
#include "gameplay/hazards/road_cross_man_control.h"

namespace hazards_content {
namespace {

using kit::RoadSizes::KerbWidth;
using kit::RoadSizes::LaneWidth;
using kit::RoadSizes::PavementHeight;
using kit::RoadSizes::PavementWidth;

constexpr float RoadHalf = LaneWidth;
/// Where the walkers keep on the pavement, from the road's middle.
constexpr float PavementLine = RoadHalf + KerbWidth + PavementWidth * 0.55f;

// The list is made on the first call and each call returns a copy of it. The builders hold `i` by
// value, so each keeps its own number after the loop has ended.
std::vector<Template> Bodies() {
    static const std::vector<Template> bodies = [] {
        std::vector<Template> list;
        for (int i = 0; i < ManSpawner::BodyCount; i++)
            list.emplace_back("Walker body " + std::to_string(i), [i](SceneObject& root) {
                // The seed rests on the index alone: 31 for body 0, 104760 for body 1. The cast
                // comes before the multiplication, which is therefore done in 64 bits.
                const kit::PersonLook look = kit::PersonLook::FromSeed(std::uint64_t(i) * 104729 + 31);
                kit::PersonClips::Animate(kit::BuildPerson(root, "Figure", look));
            });
        return list;
    }();
    return bodies;
}

/// A closed polyline through `points`, straight between them, on an object of its own beside the spawner's: the
/// spawner moves to the path's start when it is made.
Path& Loop(SceneObject& segment, std::string name, std::vector<Vec3> points) {
    BezierPath bezier(std::move(points), true);
    // A control length of zero is what keeps the legs straight; a longer one would round off the
    // corners and the steps at the kerbs.
    bezier.SetAutoControlLength(0);
    return segment.AddChild(std::move(name)).Add<Path>(std::move(bezier));
}

}  // namespace

Template CrossingWalker() {
    static const Template walker("Crossing walker", [](SceneObject& root) {
        root.SetTag("Man");
        auto& man = root.Add<RoadCrossManControl>();
        auto& box = root.Add<Collider>();
        box.SetSize({0.7f, 1.8f, 0.7f});
        // Half the box's height, so that it reaches from the feet at 0 to 1.8.
        box.SetCenter({0, 0.9f, 0});
        man.skinnedMeshRenderer = root.AddChild("Body");
        man.RoadSideMeshes = Bodies();
        // The angry face over someone the cab nearly ran over.
        auto& target = root.AddChild("Emoji", {0, 2.2f, 0}).Add<Target>();
        target.needArrowIndicator = false;
        // The face starts switched off, and `RiskyObject` is given it on the next line.
        target.SetEnabled(false);
        root.Add<RiskyObject>()._emojiView = target;
    });
    return walker;
}

// Wired to its figures as the crossing walker is, but with no tag, collider or `RiskyObject`.
Template PavementWalker() {
    static const Template walker("Pavement walker", [](SceneObject& root) {
        auto& man = root.Add<OrvessaManControl>();
        man.skinnedMeshRenderer = root.AddChild("Body");
        man.RoadSideMeshes = Bodies();
    });
    return walker;
}

void ZebraWalkers(SceneObject& segment, float zebraZ) {
    SceneObject& object = segment.AddChild("Zebra walkers");
    auto& spawner = object.Add<ManSpawner>();
    // The path lies at the pavement's height less the spawner's offset: on the road it is at the asphalt.
    const float road = -PavementHeight, kerb = RoadHalf + KerbWidth + 0.4f;
    // For a zebra at 20 they go out at 20.9 and come back at 22.3, with pavement legs reaching to
    // 11.9 and 31.3.
    const float out = zebraZ + 0.9f, back = zebraZ + 2.3f, reach = 9;
    // Each kerb has two points 0.01 apart in x, one at the pavement's height and one at the
    // road's, so the walkers step down almost upright without two points falling on one spot.
    spawner.path = Loop(segment, "Zebra walk",
                        {
                            {-PavementLine, 0, out - reach},
                            {-PavementLine, 0, out},
                            {-kerb, 0, out},
                            {-kerb + 0.01f, road, out},
                            {kerb - 0.01f, road, out},
                            {kerb, 0, out},
                            {PavementLine, 0, out},
                            {PavementLine, 0, back + reach},
                            {PavementLine + 0.6f, 0, back + reach},
                            {PavementLine + 0.6f, 0, back},
                            {kerb, 0, back},
                            {kerb - 0.01f, road, back},
                            {-kerb + 0.01f, road, back},
                            {-kerb, 0, back},
                            {-PavementLine - 0.6f, 0, back},
                            {-PavementLine - 0.6f, 0, out - reach},
                        });
    spawner.RoadCrossManSpawner = true;
    spawner.RoadCrossMan = CrossingWalker();
    spawner.RoadSideMan = PavementWalker();
}

void PavementWalkers(SceneObject& segment, float length, bool sideRoads) {
    for (float side : {-1.f, 1.f}) {
        SceneObject& object = segment.AddChild(side < 0 ? "Left strollers" : "Right strollers");
        auto& spawner = object.Add<ManSpawner>();
        // The two long legs lie 0.7 apart, up one and back along the other; `side` mirrors them
        // for the other pavement.
        const float near = side * (PavementLine - 0.6f), far = side * (PavementLine + 0.1f);
        // A side road splits the pavement in the middle: these keep to the half before it.
        const float end = sideRoads ? length / 2 - RoadHalf - KerbWidth - PavementWidth - 1 : length - 4;
        // Both legs start at z = 4, so `end` has to come out above that: without side roads the
        // segment must be longer than 8.
        spawner.path = Loop(segment, side < 0 ? "Left pavement walk" : "Right pavement walk",
                            {{near, 0, 4}, {near, 0, end}, {far, 0, end}, {far, 0, 4}});
        spawner.RoadSideMan = PavementWalker();
    }
}

}  // namespace hazards_content
