#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// How an actor moves: by script and with no mass of its own (static), by script with a mass that pushes (kinematic),
/// or by the solver (dynamic).
enum class Motion { Static, Kinematic, Dynamic };

/// World axes along which a dynamic body may not move or about which it may not turn. The values combine as bits, so
/// a layout can store them as one number.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(unsigned(a) | unsigned(b));
}
constexpr bool Any(Freeze set, Freeze axes) {
    return (unsigned(set) & unsigned(axes)) != 0;
}

/// One box of an actor, posed in the actor's space with scale already applied.
struct PhysicsBox {
    /// Unique in the world: events and ray hits name boxes by it.
    int id = 0;
    Vec3 center{0};
    Quat rotation = NoRotation;
    Vec3 halfExtents{0.5f};
    /// Ray casts filter by the box's own layer; pairs by the actor's.
    int layer = 0;
};

struct PhysicsActorSettings {
    Motion motion = Motion::Static;
    /// A trigger reports overlaps and pushes nothing.
    bool isTrigger = false;
    /// Actors of the same group never meet: the parts of one vehicle do not collide with each other. Two actors of
    /// group 0 never meet either, since nothing with a body is involved; give every body a group.
    int group = 0;
    int layer = 0;
    float mass = 1;
    bool useGravity = true;
    /// Fractions of the velocity lost per second at low drag, as `v / (1 + drag * step)` each step.
    float drag = 0;
    float angularDrag = 0.05f;
    Freeze freeze = Freeze::None;
};

/// An enter or an exit between two boxes. `normal` points from B towards A: the way A is pushed.
struct PhysicsEvent {
    enum class Kind { ContactEnter, ContactExit, TriggerEnter, TriggerExit };
    Kind kind = Kind::ContactEnter;
    int boxA = 0;
    int boxB = 0;
    Vec3 point{0};
    Vec3 normal{0};
    /// Mass × closing speed along the normal; for two free bodies, what the solver applied.
    float impulse = 0;
};

struct PhysicsRayHit {
    int box = 0;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// A joint between two bodies, or between a body and the world, with a frame at `anchorA` in A's space. Each of the
/// six axes is locked, limited or free; the rotation spring pulls A back to the orientation it had relative to B
/// when the joint was made.
struct PhysicsJointSettings {
    enum class Axis { Locked, Limited, Free };
    Vec3 anchorA{0};
    Axis linear[3] = {Axis::Locked, Axis::Locked, Axis::Locked};
    Axis angular[3] = {Axis::Free, Axis::Free, Axis::Free};
    /// Limited linear axes move within ±`linearLimit`; limited angular ones within ±`angularLimitDegrees`.
    float linearLimit = 0;
    float angularLimitDegrees = 45;
    float spring = 0;
    float damper = 0;
};

/// The rigid-body world behind the physics module. It knows actors and boxes by the integer ids that its user gives
/// them, steps the simulation, and finds which boxes began and ceased to touch: also between actors that script
/// moves, which the solver itself never pairs.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void SetGravity(Vec3 gravity);
    Vec3 Gravity() const;
    /// Every layer meets every layer at first.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    /// A jump in pose farther than this in one step is a teleport: it has no speed and is not swept.
    static constexpr float TeleportDistance = 10;

    // Actors

    /// Replaces an actor of that id. All its boxes must be triggers or none.
    void AddActor(int actor, const PhysicsActorSettings& settings, Vec3 position, Quat rotation,
                  std::span<const PhysicsBox> boxes);
    /// Pairs of its boxes that no other actor takes over end in the next step.
    void RemoveActor(int actor);
    bool HasActor(int actor) const;
    /// Boxes that keep their ids keep their pairs.
    void SetBoxes(int actor, std::span<const PhysicsBox> boxes);
    void SetSettings(int actor, const PhysicsActorSettings& settings);
    const PhysicsActorSettings& Settings(int actor) const;

    /// Script motion, done in the next step: static and kinematic actors get their speed from it, dynamic ones lose
    /// theirs unless `keepVelocity`.
    void MoveTo(int actor, Vec3 position, Quat rotation, bool keepVelocity = false);
    Vec3 Position(int actor) const;
    Quat Rotation(int actor) const;

    /// Dynamic bodies only; the others answer zero and ignore the change. Angular values are radians per second.
    Vec3 Velocity(int actor) const;
    void SetVelocity(int actor, Vec3 velocity);
    Vec3 AngularVelocity(int actor) const;
    void SetAngularVelocity(int actor, Vec3 velocity);
    void ApplyImpulse(int actor, Vec3 impulse);
    void ApplyTorqueImpulse(int actor, Vec3 impulse);

    // Joints

    /// `actorB` 0 is the world. A joint waits while either body is missing or not a body.
    void AddJoint(int joint, int actorA, int actorB, const PhysicsJointSettings& settings);
    void RemoveJoint(int joint);
    void SetJointSpring(int joint, float spring, float damper);

    // Simulation

    void Step(float seconds);
    /// The enters and exits found by the steps since the last call.
    std::vector<PhysicsEvent> TakeEvents();
    /// Ends the box's pairs now, without waiting for a step, and gives their exits.
    std::vector<PhysicsEvent> EndPairs(int box);
    /// Boxes touching now, as (A, B) pairs with A < B.
    std::vector<std::pair<int, int>> TouchingPairs() const;

    /// The nearest solid box along the ray on a layer of `mask`, skipping triggers and any box that holds `origin`.
    std::optional<PhysicsRayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                         std::uint32_t mask = ~0u) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
