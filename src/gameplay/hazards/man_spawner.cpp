/*
 * Spawns a row of walkers evenly spread along a path and moves them all by the same distance each
 * physics step, which keeps the gaps between them. SpawnedMen and DistanceTravelledMen run in
 * parallel and must keep matching indexes. RoadSideManArray and SpawnManSkin deal out the bodies
 * as the walkers start. A hit sets stopSpawn, which ends the movement for good.
 */
#include "gameplay/hazards/man_spawner.h"

#include <cmath>
#include <utility>

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/path/path.h"
#include "engine/path/vertex_path.h"
#include "engine/scene/scene_object.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/hazards/orvessa_man_control.h"
#include "gameplay/hazards/road_cross_man_control.h"

int ManSpawner::WalkersFor(float pathLength) {
    // A path of 60 units gives ceil(2.4) + 1 = 4 walkers; one of length 0 still gets 1.
    return int(std::ceil(pathLength / Spacing)) + 1;
}

void ManSpawner::ReshufflePeople() {
    RoadSideManArray.clear();
    for (int i = 0; i < BodyCount; i++) RoadSideManArray.push_back(i);
    // Who wears which body only decorates, so it never draws from the game's generator.
    static RandomGenerator looks(0x3a1f5e77);
    looks.Shuffle(RoadSideManArray);
}

void ManSpawner::OnCreate() {
    // Filled before any walker is spawned, because TakeWalkerBody makes no body from an empty
    // list.
    ReshufflePeople();
    if (MenDestroyer) MenDestroyer->SetActive(false);
    if (path && path->Vertices().VertexCount() > 0) Owner().SetPosition(path->Vertices().Vertex(0));
}

void ManSpawner::OnStart() {
    if (!path) return;
    const float length = path->Vertices().Length();
    const int count = WalkersFor(length) - 1;
    // For 60 units count is 3, and the walkers start at 45, 30, 15 and 0. Dividing by count + 1
    // leaves the path's end free, which on a loop is the same place as its start.
    for (int n = count; n >= 0; n--) Spawn(float(n) / float(count + 1) * length);
}

void ManSpawner::Spawn(float distance) {
    // A crossing spawner without a crossing template falls back to the pavement one.
    const bool crossing = RoadCrossManSpawner && RoadCrossMan;
    const Template& source = crossing ? RoadCrossMan : RoadSideMan;
    if (!source) return;
    SceneObject& man = Instantiate(source, {.parent = Owner(), .position = ParkingPlace});
    if (auto walker = man.Get<RoadCrossManControl>()) {
        // The walker's OnStart takes its body through this reference.
        walker->manSpawner = this;
        SpawnedRoadCrossMen.emplace_back(walker);
    }
    if (auto walker = man.Get<OrvessaManControl>()) walker->manSpawner = this;
    SpawnedMen.emplace_back(man);
    DistanceTravelledMen.push_back(distance);
}

void ManSpawner::OnPhysicsStep() {
    if (stopSpawn || !path) return;
    const VertexPath& vertices = path->Vertices();
    // The walkers are the spawner's children: its pose is turned round once for all of them.
    const SceneObject& here = Owner();
    const Mat4 fromWorld = glm::inverse(here.WorldMatrix());
    const Quat unturn = glm::inverse(here.Rotation());
    for (std::size_t i = 0; i < SpawnedMen.size(); i++) {
        DistanceTravelledMen[i] += WalkSpeed * FrameTime::PhysicsStep;
        SceneObject* man = SpawnedMen[i].Get();
        // A walker that is gone keeps its entry, so the two lists still pair up.
        if (!man) continue;
        // The distance grows without limit; the loop mode wraps it onto the path.
        EvaluatedPosition = vertices.PointAtDistance(DistanceTravelledMen[i], PathEnd::Loop) + offset;
        const Vec3 direction = vertices.DirectionAtDistance(DistanceTravelledMen[i], PathEnd::Loop);
        // Upright on slopes: only the heading is taken.
        rot = glm::angleAxis(std::atan2(direction.x, direction.z), Vec3(0, 1, 0));
        if (man->Parent().Get() == &here) {
            man->SetLocalPosition(Vec3(fromWorld * Vec4(EvaluatedPosition, 1)));
            man->SetLocalRotation(unturn * rot);
        } else {
            // A walker moved to another parent is placed in world space, as the spawner's inverse
            // pose no longer fits it.
            man->SetPosition(EvaluatedPosition);
            man->SetRotation(rot);
        }
    }
}

void ManSpawner::ManTaken() {
    if (RoadSideManArray.empty()) return;
    // With 24 entries, 23 is followed by 0, so a 25th walker reuses the first entry.
    SpawnManSkin = (SpawnManSkin + 1) % int(RoadSideManArray.size());
}

void ManSpawner::ManHitWithCar(RoadCrossManControl& /*man*/) {
    if (auto result = GameOverCanvasControl::Instance()) {
        auto& list = result->ManHitSpawner;
        // The spawner is listed once, however many of its walkers are hit.
        if (std::ranges::find(list, Ref<SceneObject>(Owner())) == list.end()) list.emplace_back(Owner());
    }
    stopSpawn = true;
    for (const auto& walker : SpawnedRoadCrossMen)
        if (walker) walker->OtherCarGotHit();
}
