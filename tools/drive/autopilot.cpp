#include "autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/frame_time.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "services/configs/config_provider.h"

namespace {

using Gameplay::Player::PathFollowerAbility;

constexpr std::array<std::string_view, 3> HazardTags = {"EnemyCar", "EnemyTrain", "Man"};
constexpr float LookStep = 0.05f;
/// How far ahead a hazard may be to be looked at, beyond what the car covers at its top speed in the horizon.
constexpr float SightDistance = 160;
/// Half the car's width and a little room; the car is checked at points along its length, so that something standing
/// beside its way does not count as in it.
constexpr float CarRadius = 1.25f;
constexpr float CarAlong[] = {-1.8f, -0.9f, 0, 0.9f, 1.8f};

/// Degrees a second: slower is driving straight, faster is a wreck spinning.
constexpr float MinTurning = 3, MaxTurning = 120;

/// Which way a thing faces on the ground, in degrees from +z towards +x.
float HeadingOf(Quat rotation) {
    const Vec3 forward = rotation * Axis::Forward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

bool IsHazard(const SceneObject& object) {
    return std::ranges::find(HazardTags, std::string_view(object.Tag())) != HazardTags.end();
}

/// The solid box that the collision of a hazard comes from: its own, else its first one below.
const Collider* SolidBoxOf(const SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetAll<Collider>())
        if (!collider->IsTrigger() && collider->IsEnabled()) return collider.Get();
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>())
        if (!collider->IsTrigger() && collider->IsEnabled()) return collider.Get();
    return nullptr;
}

/// Every active object below `object`, itself included, but for those below `skip`.
template <class Visit>
void ForEachActive(SceneObject& object, const SceneObject* skip, const Visit& visit) {
    if (!object.ActiveInHierarchy() || &object == skip) return;
    visit(object);
    for (SceneObject* child : object.Children()) ForEachActive(*child, skip, visit);
}

}  // namespace

bool Autopilot::WantsGas() {
    if (_style == Style::Reckless) return true;
    Ref<PathFollowerAbility> follower = Scenes::FindComponent<PathFollowerAbility>();
    std::vector<Hazard> hazards = LookAround();
    if (!follower || !follower->Unit()) return true;
    auto* mover = follower->GetAbility<RigidbodyPathMoveAbility>();
    auto* configs = Engine::Services().TryResolve<Velmora::Configs::IConfigProvider>();
    const CarConfig* config = configs ? configs->TryGet<CarConfig>() : nullptr;
    if (!mover || !mover->CurrentPath() || !config || hazards.empty()) return true;

    const VertexPath& path = *mover->CurrentPath();
    const float distance = mover->DistanceTravelled();
    // Each plan lets go for a while, holds on for a burst and lets go again, as a player times a gap: the first one
    // that meets nothing is taken, and holding on at once is the first. When every one meets something, the one that
    // meets it last.
    float latest = -1;
    float chosenWait = 0;
    for (float wait : Waits) {
        const Plan plan{.speed = follower->speed,
                        .wait = wait,
                        .acceleration = config->MovementSpeed,
                        .braking = config->BrakingSpeed,
                        .minSpeed = config->MinSpeed,
                        .maxSpeed = config->MaxSpeed};
        const std::optional<float> meeting = FirstMeeting(hazards, path, distance, plan);
        if (!meeting) return wait == 0;
        if (*meeting > latest) latest = *meeting, chosenWait = wait;
    }
    return chosenWait == 0;
}

std::vector<Autopilot::Hazard> Autopilot::LookAround() {
    Ref<PathFollowerAbility> follower = Scenes::FindComponent<PathFollowerAbility>();
    SceneObject* car = follower && follower->Unit() ? &follower->Unit()->Owner() : nullptr;
    const float seconds = FrameTime::Delta();
    std::vector<Hazard> hazards;
    std::map<int, Seen> seen;
    for (SceneObject* root : Scenes::Roots()) {
        // Passengers riding in the car are no danger to it.
        ForEachActive(*root, car, [&](SceneObject& object) {
            if (!IsHazard(object)) return;
            // What has no solid box cannot hit the car.
            const Collider* box = SolidBoxOf(object);
            if (!box) return;
            Hazard hazard{
                .position = box->Owner().ToWorld(box->Center()),
                .velocity = Vec3(0),
                .turning = 0,
                .rotation = box->Owner().Rotation(),
                .halfSize = box->Size() * box->Owner().WorldScale() * 0.5f,
            };
            const int id = Ref<SceneObject>(&object).Id();
            const float heading = HeadingOf(hazard.rotation);
            seen[id] = {hazard.position, heading};
            if (auto last = _lastSeen.find(id); last != _lastSeen.end() && seconds > 0) {
                hazard.velocity = (hazard.position - last->second.position) / seconds;
                // A tumbling wreck turns every way: only a steady turn on the ground counts.
                const float turn = std::remainder(heading - last->second.heading, 360.f) / seconds;
                if (std::abs(turn) >= MinTurning && std::abs(turn) <= MaxTurning) hazard.turning = turn;
            }
            if (!car || glm::distance(hazard.position, car->Position()) < SightDistance) hazards.push_back(hazard);
        });
    }
    _lastSeen = std::move(seen);
    return hazards;
}

std::optional<float> Autopilot::FirstMeeting(const std::vector<Hazard>& hazards, const VertexPath& path, float distance,
                                             Plan plan) const {
    float speed = plan.speed;
    std::vector<Hazard> later = hazards;
    for (float time = 0; time <= Horizon; time += LookStep) {
        const bool holding = time >= plan.wait && time < plan.wait + Burst;
        for (const Hazard& hazard : later)
            for (float along : CarAlong)
                if (Clearance(hazard, PointAhead(path, distance + along)) < CarRadius) return time;
        for (Hazard& hazard : later) {
            hazard.position += hazard.velocity * LookStep;
            if (hazard.turning != 0) {
                const Quat turn = AngleAxis(hazard.turning * LookStep, Axis::Up);
                hazard.velocity = turn * hazard.velocity;
                hazard.rotation = turn * hazard.rotation;
            }
        }
        speed =
            std::clamp(speed + (holding ? plan.acceleration : -plan.braking) * LookStep, plan.minSpeed, plan.maxSpeed);
        distance += speed * LookStep;
    }
    return std::nullopt;
}

float Autopilot::Clearance(const Hazard& hazard, Vec3 point) {
    // In the hazard's own axes, the distance on the ground from its box.
    const Vec3 local = glm::inverse(hazard.rotation) * (point - hazard.position);
    const Vec3 outside = glm::max(glm::abs(local) - hazard.halfSize, Vec3(0));
    return std::hypot(outside.x, outside.z);
}

Vec3 Autopilot::PointAhead(const VertexPath& path, float distance) {
    // Beyond the path's end the next one is not known yet: the road is taken to go on straight.
    const float length = path.Length();
    if (distance <= length) return path.PointAtDistance(std::max(0.f, distance));
    return path.PointAtDistance(length) + path.DirectionAtDistance(length) * (distance - length);
}
