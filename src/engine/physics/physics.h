#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"

class Collider;
class Rigidbody;
class SceneObject;
class SixAxisJoint;

struct RaycastHit {
    Ref<Collider> collider;
    /// The collider's body, if it belongs to one.
    Ref<Rigidbody> rigidbody;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The physics of the scenes: it keeps the colliders, bodies and joints in a `PhysicsWorld`, steps it after the
/// components' `OnPhysicsStep`, and delivers contacts and triggers to both sides. Bodiless and kinematic colliders
/// that script moves meet each other too, as long as one of the two belongs to a body. Callbacks are collected
/// first and delivered after the step, so a callback may deactivate or destroy anything; what leaves the world
/// while it touches something gets its exits delivered to the other side at once.
class Physics final : public EngineModule {
public:
    Physics();
    Physics(const Physics&) = delete;
    ~Physics() override;

    /// The nearest solid collider on a layer of `mask` along the ray, skipping triggers and any collider that holds
    /// `origin`. Poses are those of the last physics step.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = INFINITY,
                                             std::uint32_t mask = ~0u);
    /// Every layer meets every layer at first.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    void Simulate(float step) override;

    PhysicsWorld& World() { return *_world; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class SixAxisJoint;

    struct State;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Changed(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Changed(Rigidbody& body);
    void Add(SixAxisJoint& joint);
    void Remove(SixAxisJoint& joint);
    void Changed(SixAxisJoint& joint);

    /// Finds which body each collider belongs to and puts the world in line.
    void Rebuild();
    /// Objects carry their layer without telling anyone when it changes.
    bool LayersChanged() const;
    /// Hands the world the poses that script wrote since the last step.
    void SyncPoses();
    /// Writes the poses of dynamic bodies back to their objects.
    void ReadBack();
    /// Turns an event into deliveries to both sides, leaving out the side of `skipBox`.
    void Collect(const PhysicsEvent& event, int skipBox);
    void Deliver(const std::vector<PhysicsEvent>& events, int skipBox = 0);

    std::unique_ptr<PhysicsWorld> _world;
    std::unique_ptr<State> _state;
};
