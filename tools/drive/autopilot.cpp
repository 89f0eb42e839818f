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
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/turn_left/car_path_pair.h"
#include "gameplay/turn_left/turn_left_driver.h"
#include "gameplay/turn_left/turn_left_level_manager.h"
#include "gameplay/turn_left/turn_left_segment.h"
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

const CarConfig* Config() {
    auto* configs = Engine::Services().TryResolve<Velmora::Configs::IConfigProvider>();
    return configs ? configs->TryGet<CarConfig>() : nullptr;
}

/// Whether a player sees `hazard` on the screen: its middle or its nose is in the camera's picture.
bool InSight(const Camera& eye, Vec3 middle, Vec3 nose) {
    const auto Seen = [&](Vec3 point) {
        const Vec3 seen = eye.WorldToViewport(point);
        const bool ahead = glm::dot(point - eye.Owner().Position(), eye.Owner().Forward()) > 0;
        return ahead && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    };
    return Seen(middle) || Seen(nose);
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
    if (Ref<TurnLeftLevelManager> crossing = TurnLeftLevelManager::Instance())
        return SendsCrossingCar(*crossing, hazards);
    if (!follower || !follower->Unit()) return true;
    auto* mover = follower->GetAbility<RigidbodyPathMoveAbility>();
    const CarConfig* config = Config();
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
                        .burst = Burst,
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

bool Autopilot::SendsCrossingCar(const TurnLeftLevelManager& crossing, const std::vector<Hazard>& hazards) {
    Ref<TurnLeftDriver> driver = crossing.Driver();
    Velmora::UnitsExtensions::GameUnit* car = driver ? driver->CurrentCar() : nullptr;
    const CarPathPair* pair = nullptr;
    if (Ref<TurnLeftSegment> segment = crossing.Segment(); segment && car)
        for (const Ref<CarPathPair>& each : segment->_carPathPairs)
            if (each && each->_car.Get() == car) pair = each.Get();
    auto* mover = car ? car->GetAbility<RigidbodyPathMoveAbility>() : nullptr;
    const CarConfig* config = Config();
    // A sent car drives across whatever the finger does, and a touch while none can be sent would send the next one
    // the moment it is handed over: the finger stays up.
    if (!pair || !mover || !mover->CurrentPath() || !config || !crossing._camera || driver->IsCarMoving() ||
        !driver->CanCarControl()) {
        _gapFrames = 0;
        return false;
    }
    const VertexPath& route = *mover->CurrentPath();
    const float from = mover->DistanceTravelled();
    // The drawn way ends at the finish area, where the car is through and out of the traffic's reach.
    const float through =
        pair->_selfCruiseArea ? route.ClosestDistance(pair->_selfCruiseArea->Position()) : route.Length();
    // The other way along the road the car turns into keeps to the other side of it and passes the car by.
    const Vec3 leaving = route.DirectionAtDistance(through);
    // What the picture shows: each car as it goes now, and as it goes at the fastest it has been seen going, since a
    // car slowed behind another picks up again.
    std::vector<Hazard> seen;
    bool known = true;
    for (const Hazard& hazard : hazards) {
        const Quat rotation = hazard.rotation;
        const Vec3 forward = rotation * Axis::Forward;
        if (glm::dot(forward, leaving) < -0.7f) continue;
        if (!InSight(*crossing._camera, hazard.position, hazard.position + forward * hazard.halfSize.z)) continue;
        known = known && hazard.known;
        seen.push_back(hazard);
        const float speed = glm::length(hazard.velocity);
        if (hazard.topSpeed > speed + 0.5f) {
            Hazard faster = hazard;
            faster.velocity = forward * hazard.topSpeed;
            faster.turning = 0;
            seen.push_back(faster);
        }
    }
    const Plan plan{.speed = 0,
                    .wait = 0,
                    .burst = Horizon,
                    .acceleration = config->MovementSpeed,
                    .braking = config->BrakingSpeed,
                    .minSpeed = 0,
                    .maxSpeed = config->MaxSpeed,
                    .room = CrossingRoom,
                    .through = through};
    const bool gap = known && !FirstMeeting(seen, route, from, plan);
    _gapFrames = gap ? _gapFrames + 1 : 0;
    return _gapFrames >= GapFrames;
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
                .topSpeed = 0,
                .known = false,
            };
            const int id = Ref<SceneObject>(&object).Id();
            const float heading = HeadingOf(hazard.rotation);
            if (auto last = _lastSeen.find(id); last != _lastSeen.end() && seconds > 0) {
                hazard.velocity = (hazard.position - last->second.position) / seconds;
                hazard.topSpeed = std::max(last->second.topSpeed, glm::length(hazard.velocity));
                hazard.known = true;
                // A tumbling wreck turns every way: only a steady turn on the ground counts.
                const float turn = std::remainder(heading - last->second.heading, 360.f) / seconds;
                if (std::abs(turn) >= MinTurning && std::abs(turn) <= MaxTurning) hazard.turning = turn;
            }
            seen[id] = {hazard.position, heading, hazard.topSpeed};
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
    for (float time = 0; time <= Horizon && distance <= plan.through; time += LookStep) {
        const bool holding = time >= plan.wait && time < plan.wait + plan.burst;
        for (const Hazard& hazard : later)
            for (float along : CarAlong)
                if (Clearance(hazard, PointAhead(path, distance + along)) < CarRadius + plan.room) return time;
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
