/*
 * Runs a Bullet world behind plain ids: each actor is one compound of boxes, and touching is
 * remembered per pair of boxes. A step has three phases: BeginStep applies waiting poses and notes
 * where every actor starts, Bullet solves, and EndStep gathers touches and compares them with the
 * pairs of the step before to raise enters and exits. Changes of boxes, layer, group or kind make
 * the Bullet object anew, which costs it its joints, so these are restored straight after. Events
 * pile up until TakeEvents fetches them.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/frame_time.h"

namespace {

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat FromBt(const btQuaternion& q) {
    // Quat's constructor takes w first, while Bullet's takes it last.
    return Quat(q.w(), q.x(), q.y(), q.z());
}
btTransform ToBt(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

/// Points closer than this count as touching, as a skin around every box.
constexpr float ContactSlop = 0.01f;
/// The most sub-poses a sweep of one actor in one step tries.
constexpr int MaxSweepSteps = 32;

// Lengths up to 1e-6 give the zero vector instead of a division by almost nothing. That covers a
// ray without direction and contact normals that cancel each other out.
Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

bool IsExit(const PhysicsEvent& event) {
    return event.kind == PhysicsEvent::Kind::ContactExit || event.kind == PhysicsEvent::Kind::TriggerExit;
}

// False sorts before true, so the negated test puts exits first: an exit of boxes 5 and 9 comes
// before an enter of 1 and 2.
bool InOrder(const PhysicsEvent& a, const PhysicsEvent& b) {
    return std::tuple(!IsExit(a), a.boxA, a.boxB) < std::tuple(!IsExit(b), b.boxA, b.boxB);
}

// Gives a pair one key whatever the order: (7, 3) and (3, 7) both put 3 in the upper half and 7 in
// the lower. The inner cast to 32 bits matters for negative ids, which would otherwise fill the
// upper half with ones.
std::uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
}

/// The per-second loss of velocity that `v / (1 + drag * step)` each step amounts to.
float DampingOf(float drag) {
    if (drag <= 0) return 0;
    const float step = FrameTime::PhysicsStep;
    // Bullet multiplies velocity by (1 - damping)^step, so this solves (1 - d)^step = 1 / (1 +
    // drag * step) for d. With a step of 0.02 and a drag of 1, 1.02^-50 is about 0.37 and d about
    // 0.63.
    return std::clamp(1 - std::pow(1 + drag * step, -1 / step), 0.f, 1.f);
}

}  // namespace

struct PhysicsWorld::Impl {
    // Bullet's object points back here through its user pointer. That holds because an
    // unordered_map does not move its elements when it grows.
    struct Actor {
        int id = 0;
        PhysicsActorSettings settings;
        std::vector<PhysicsBox> boxes;
        // Bullet keeps bare pointers from the object to the compound and from the compound to its
        // boxes, so these have to live as long as the object does.
        std::unique_ptr<btCompoundShape> shape;
        std::vector<std::unique_ptr<btBoxShape>> boxShapes;
        std::unique_ptr<btCollisionObject> object;
        /// The same object when it is a body.
        btRigidBody* body = nullptr;

        // MoveTo only leaves a pose in target, and BeginStep applies it. Until then Position and
        // Rotation answer with the target.
        bool hasTarget = false;
        btTransform target;
        // Matters for dynamic bodies only: when false, the move also zeroes their speed.
        bool keepVelocity = false;
        /// Added, rebuilt or moved since the last step: its pairs need a fresh look.
        bool awake = true;
        /// Posed by script in this step, so its pairs' impulses come from the change of pose.
        bool scripted = false;
        // The near end of casts and sweeps, and where the solver sees a moved kinematic body.
        // After a jump it is the target itself, so that no path is searched.
        btTransform stepStart;
        // The speed from which ImpulseOf works when the solver has no figure: a dynamic body's
        // own, or the change of pose over time for what script moved.
        Vec3 stepVelocity{0};
        // Where the step before ended. A scripted move is measured from here, so several MoveTo
        // calls between two steps count as one.
        Vec3 lastStepPosition{0};
        // True until an added actor has been through one step, as it has no earlier place to have
        // moved from.
        bool teleported = true;

        // Infinity for an actor without boxes, so callers first make sure it has one. Halves of
        // (1, 0.5, 2) and (3, 0.2, 1) give 0.2.
        float MinHalfExtent() const {
            float least = INFINITY;
            for (const auto& box : boxes)
                least = std::min({least, box.halfExtents.x, box.halfExtents.y, box.halfExtents.z});
            return least;
        }
    };

    // Sums up one pair's contact points within a step. Box A has the smaller id, and the normals
    // are summed as pointing from B to A.
    struct Touch {
        int boxA = 0, boxB = 0;
        Actor* actorA = nullptr;
        Actor* actorB = nullptr;
        Vec3 pointSum{0};
        Vec3 normalSum{0};
        int points = 0;
        // Stays 0 for touches found by casts and sweeps, which the solver did not work on.
        float solverImpulse = 0;
    };

    // What is kept of a touching pair from step to step, enough to write its exit without its
    // actors, which may be gone by then. Point and normal are those of the last step in which they
    // touched.
    struct PairState {
        int boxA = 0, boxB = 0;
        bool trigger = false;
        Vec3 point{0};
        Vec3 normal{0};
    };

    struct Joint {
        int actorA = 0, actorB = 0;
        PhysicsJointSettings settings;
        // Empty while a body it needs is missing; the record stays, so RefreshJoints can make it
        // later.
        std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
        // The bodies the constraint was built on, kept to notice when one has been made anew.
        btRigidBody* bodyA = nullptr;
        btRigidBody* bodyB = nullptr;
        /// B's frame as it was when the joint was first made: a body made anew keeps its rest pose.
        std::optional<btTransform> frameB;
    };

    static Actor& ActorOf(const btCollisionObject* object) { return *static_cast<Actor*>(object->getUserPointer()); }

    // The one rule for who may touch, shared by the broadphase, the casts, the sweeps and the
    // manifolds. Groups 4 and 4 do not meet, nor do 0 and 0, since something bodiless needs a body
    // opposite it; 0 and 4 go on to the layer table.
    bool Meet(const Actor& a, const Actor& b) const {
        if (&a == &b || a.boxes.empty() || b.boxes.empty()) return false;
        if (a.settings.group == 0 && b.settings.group == 0) return false;
        if (a.settings.group == b.settings.group) return false;
        return LayersCollide(a.settings.layer, b.settings.layer);
    }
    bool LayersCollide(int a, int b) const {
        // The table has 32 rows of 32 bits, so this keeps both the index and the shift in range;
        // any other layer meets nothing.
        if (a < 0 || a > 31 || b < 0 || b > 31) return false;
        return (matrix[a] >> b) & 1u;
    }

    struct Filter : btOverlapFilterCallback {
        explicit Filter(Impl& impl) : impl(impl) {}
        // Stands in for Bullet's own test of groups and masks. It is asked when a pair is first
        // found, so a changed rule takes effect only once the objects are put in again.
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return impl.Meet(ActorOf(static_cast<btCollisionObject*>(a->m_clientObject)),
                             ActorOf(static_cast<btCollisionObject*>(b->m_clientObject)));
        }
        Impl& impl;
    };

    /// Pairs of actors that script moves are looked at like any other, but only when one of them moved.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        // Bullet's own version passes over a pair when neither object is active, and static actors
        // here are kept asleep. The awake flag lets such pairs through after a move. A pair passed
        // over keeps its old manifold, so its touch lasts. checkCollideWith leaves out bodies that
        // a joint ties together.
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
            return ActorOf(a).awake || ActorOf(b).awake || ActorOf(a).body || ActorOf(b).body;
        }
    };

    /// Kinematic bodies stand where script put them for the whole step, but the solver sees them where they were,
    /// moving at their speed: so what hangs on them by a joint ends the step beside them, not a step ahead.
    struct DynamicsWorld : btDiscreteDynamicsWorld {
        DynamicsWorld(Impl& impl)
            : btDiscreteDynamicsWorld(&impl.dispatcher, &impl.broadphase, &impl.solver, &impl.configuration),
              impl(impl) {}
        void solveConstraints(btContactSolverInfo& info) override {
            std::vector<std::pair<btRigidBody*, btTransform>> moved;
            for (auto& [id, actor] : impl.actors)
                if (actor.body && actor.settings.motion == Motion::Kinematic && actor.scripted) {
                    moved.emplace_back(actor.body, actor.body->getWorldTransform());
                    actor.body->setWorldTransform(actor.stepStart);
                }
            btDiscreteDynamicsWorld::solveConstraints(info);
            // Contacts were already found at the new poses, and these must be back before the rest
            // of Bullet's step and EndStep read them.
            for (auto& [body, pose] : moved) body->setWorldTransform(pose);
        }
        Impl& impl;
    };

    Impl() : dispatcher(&configuration), filter(*this) {
        matrix.fill(~0u);
        world = std::make_unique<DynamicsWorld>(*this);
        world->setGravity(btVector3(0, -9.81f, 0));
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world->getDispatchInfo().m_useContinuous = true;
        // Bounds put in again every step, also those of unmoved scenery, would keep the broadphase from ever setting
        // its still objects aside.
        world->setForceUpdateAllAabbs(false);
    }

    // Runs while the world is still alive to let go of everything. The members' own order would
    // destroy the actors first and leave the world pointing at them. Constraints go before the
    // bodies they hold.
    ~Impl() {
        for (auto& [id, joint] : joints)
            if (joint.constraint) world->removeConstraint(joint.constraint.get()), joint.constraint.reset();
        for (auto& [id, actor] : actors) Detach(actor);
    }

    // Throws for an unknown id, so a caller that is not sure asks HasActor first.
    Actor& Find(int id) {
        auto found = actors.find(id);
        if (found == actors.end()) throw std::out_of_range(fmt::format("No physics actor {}", id));
        return found->second;
    }
    const Actor& Find(int id) const { return const_cast<Impl*>(this)->Find(id); }

    // Called only after Detach, because a living object would still point at the compound that is
    // replaced here.
    void BuildShape(Actor& actor) {
        actor.shape = std::make_unique<btCompoundShape>();
        actor.boxShapes.clear();
        for (const auto& box : actor.boxes) {
            // A box flattened to nothing, as by a scale of 0, keeps a half of 1e-3 on that axis.
            auto shape = std::make_unique<btBoxShape>(ToBt(glm::max(box.halfExtents, Vec3(1e-3f))));
            // The margin is 0.04 or a fifth of the actor's thinnest half, whichever is less, so
            // that it stays small beside a thin box: a half of 0.1 gives 0.02, while one of 0.5
            // keeps 0.04.
            shape->setMargin(std::min(0.04f, 0.2f * std::max(1e-3f, actor.MinHalfExtent())));
            // Children go in the order of actor.boxes. Touches and rays turn Bullet's child index
            // straight into an index of that list, so the two must not drift apart.
            actor.shape->addChildShape(ToBt(box.center, box.rotation), shape.get());
            actor.boxShapes.push_back(std::move(shape));
        }
    }

    btVector3 InertiaOf(const Actor& actor) const {
        btVector3 inertia(0, 0, 0);
        // Bullet takes a mass of 0 as immovable, so a dynamic body never gets less than 1e-4.
        const float mass = std::max(actor.settings.mass, 1e-4f);
        if (actor.boxes.empty())
            inertia.setValue(0.4f * mass, 0.4f * mass, 0.4f * mass);
        else
            actor.shape->calculateLocalInertia(mass, inertia);
        return inertia;
    }

    /// Makes the Bullet object anew, as the actor's settings and boxes say, where it stands. The pose is a copy: the
    /// caller's is often the old body's own, which goes first.
    void Build(Actor& actor, btTransform pose) {
        // Read before Detach destroys the body, and given back below to a dynamic one only.
        Vec3 velocity{0}, angular{0};
        if (actor.body)
            velocity = FromBt(actor.body->getLinearVelocity()), angular = FromBt(actor.body->getAngularVelocity());
        Detach(actor);
        BuildShape(actor);
        const auto& settings = actor.settings;
        if (settings.motion == Motion::Static) {
            actor.object = std::make_unique<btCollisionObject>();
            actor.object->setCollisionShape(actor.shape.get());
            actor.object->setWorldTransform(pose);
            actor.object->setInterpolationWorldTransform(pose);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (settings.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            actor.object->setCollisionFlags(flags);
            actor.object->setUserPointer(&actor);
            // Group and mask have all bits set, which leaves the decision to the Filter.
            world->addCollisionObject(actor.object.get(), -1, -1);
            // The world only brings the bounds of what is awake up to date each step; a static actor's change only
            // when script moves it, and `BeginStep` sees to those.
            actor.object->setActivationState(ISLAND_SLEEPING);
        } else {
            // Mass 0 holds only for the moment; ApplyBodySettings sets the real mass and inertia
            // before the body enters the world.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, actor.shape.get());
            info.m_startWorldTransform = pose;
            auto body = std::make_unique<btRigidBody>(info);
            actor.body = body.get();
            actor.object = std::move(body);
            actor.object->setUserPointer(&actor);
            // Keeps Bullet from putting bodies to sleep, so a resting one is still looked at in
            // each step.
            actor.body->setActivationState(DISABLE_DEACTIVATION);
            ApplyBodySettings(actor);
            if (settings.motion == Motion::Dynamic) {
                actor.body->setLinearVelocity(ToBt(velocity));
                actor.body->setAngularVelocity(ToBt(angular));
            }
        }
        actor.awake = true;
        // Gives back the joints that Detach dropped, and makes those that were waiting for this
        // actor.
        RefreshJoints();
    }

    /// Puts a body in the world with its present settings; it may already be in it.
    void ApplyBodySettings(Actor& actor) {
        btRigidBody& body = *actor.body;
        const auto& settings = actor.settings;
        // Bullet decides when a body is added whether to move it and which gravity to give it, so
        // a change of kind needs it out and in again.
        if (body.isInWorld()) world->removeRigidBody(&body);
        // The static flag goes too, since Bullet sets it on any body that is given mass 0, as each
        // is when built.
        int flags =
            body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (settings.motion == Motion::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (settings.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(flags);
        if (settings.motion == Motion::Kinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            body.setMassProps(std::max(settings.mass, 1e-4f), InertiaOf(actor));
        }
        body.setDamping(DampingOf(settings.drag), DampingOf(settings.angularDrag));
        // A factor of 0 keeps the solver and impulses from changing that component of the
        // velocity; 1 leaves it free.
        auto axis = [&](Freeze frozen) { return Any(settings.freeze, frozen) ? 0.f : 1.f; };
        body.setLinearFactor(btVector3(axis(Freeze::PositionX), axis(Freeze::PositionY), axis(Freeze::PositionZ)));
        body.setAngularFactor(btVector3(axis(Freeze::RotationX), axis(Freeze::RotationY), axis(Freeze::RotationZ)));
        // The solver uses the inertia in world axes, which has to follow the values just set.
        body.updateInertiaTensor();
        // Both values come from the thinnest half, and the sphere stays just inside the box: a
        // half of 0.5 gives a threshold of 0.5 and a radius of 0.45.
        if (settings.motion == Motion::Dynamic && !actor.boxes.empty()) {
            const float least = actor.MinHalfExtent();
            body.setCcdMotionThreshold(least);
            body.setCcdSweptSphereRadius(0.9f * least);
        } else {
            body.setCcdMotionThreshold(0);
        }
        // Has to be set before the body is added, because adding is when Bullet hands out the
        // world's gravity.
        body.setFlags(settings.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        world->addRigidBody(&body, -1, -1);
        // The flag only stops Bullet from giving gravity; what the body got in an earlier stay
        // would remain without this.
        if (!settings.useGravity) body.setGravity(btVector3(0, 0, 0));
        body.activate(true);
        // The freeze may have changed, and with it whether the body's joints should rest.
        EnableJoints();
    }

    /// A body frozen on every axis is held by nothing: its joints rest, so that it cannot hold back the other body.
    void EnableJoints() {
        auto frozen = [&](int id) {
            // An id without an actor, such as 0 for the world, counts as not frozen.
            auto found = actors.find(id);
            return found != actors.end() && found->second.settings.freeze == Freeze::All;
        };
        for (auto& [id, joint] : joints)
            if (joint.constraint) joint.constraint->setEnabled(!frozen(joint.actorA) && !frozen(joint.actorB));
    }

    // Takes the object out of the world and destroys it together with the constraints on it. The
    // Joint records stay behind without one, which RefreshJoints takes as a request to make them
    // again.
    void Detach(Actor& actor) {
        // An actor being built for the first time has no object yet.
        if (!actor.object) return;
        if (actor.body)
            world->removeRigidBody(actor.body);
        else
            world->removeCollisionObject(actor.object.get());
        // Joints hold the body; they are made again when there is one.
        for (auto& [id, joint] : joints)
            if (joint.constraint && (joint.bodyA == actor.body || joint.bodyB == actor.body) && actor.body) {
                // A static actor has no body; the test for one keeps its null from matching the
                // null bodyB of joints fixed to the world.
                world->removeConstraint(joint.constraint.get());
                joint.constraint.reset();
                joint.bodyA = joint.bodyB = nullptr;
            }
        actor.object.reset();
        actor.body = nullptr;
    }

    btRigidBody* BodyOf(int id) {
        auto found = actors.find(id);
        return found == actors.end() ? nullptr : found->second.body;
    }

    // Brings every constraint in line with the bodies that exist now: kept when it rests on the
    // same two, made when both are there, otherwise dropped until they are. Has to run after any
    // change to the set of bodies.
    void RefreshJoints() {
        for (auto& [id, joint] : joints) {
            btRigidBody* a = BodyOf(joint.actorA);
            btRigidBody* b = joint.actorB ? BodyOf(joint.actorB) : nullptr;
            // For actorB, 0 means the world and needs no body. A static actor has none either, so
            // a joint naming one is not made.
            const bool ready = a && (joint.actorB == 0 || b);
            if (joint.constraint && ready && a == joint.bodyA && b == joint.bodyB) continue;
            if (joint.constraint) world->removeConstraint(joint.constraint.get());
            joint.constraint.reset();
            joint.bodyA = joint.bodyB = nullptr;
            if (!ready) continue;
            MakeJoint(joint, *a, b);
        }
        EnableJoints();
    }

    void MakeJoint(Joint& joint, btRigidBody& a, btRigidBody* b) {
        const auto& settings = joint.settings;
        btTransform frameA(btQuaternion::getIdentity(), ToBt(settings.anchorA));
        btTransform worldFrame = a.getWorldTransform() * frameA;
        if (b) {
            // The first making fixes the rest pose, and later ones reuse it, so a body rebuilt
            // while out of place is drawn back instead of settling there. With A at the origin, an
            // anchor of (1, 0, 0) and B at (3, 0, 0), all unrotated, B's frame lies at (-2, 0, 0).
            if (!joint.frameB) joint.frameB = b->getWorldTransform().inverse() * worldFrame;
            joint.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, *b, frameA, *joint.frameB);
        } else {
            // The single-body form takes the frame in the body's space and fixes it to the world where it is now.
            joint.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, frameA);
        }
        auto& constraint = *joint.constraint;
        btVector3 linearLower, linearUpper, angularLower, angularUpper;
        const float angle = glm::radians(settings.angularLimitDegrees);
        for (int i = 0; i < 3; i++) {
            auto range = [](PhysicsJointSettings::Axis axis, float limit) -> std::pair<float, float> {
                switch (axis) {
                    case PhysicsJointSettings::Axis::Locked: return {0.f, 0.f};
                    case PhysicsJointSettings::Axis::Limited: return {-limit, limit};
                    case PhysicsJointSettings::Axis::Free: break;
                }
                // Bullet reads a lower limit above the upper one as a free axis, while equal
                // limits lock it.
                return {1.f, -1.f};
            };
            // Linear limits are distances and angular ones radians: 30 degrees becomes a range of
            // about -0.52 to 0.52.
            auto [lowL, highL] = range(settings.linear[i], settings.linearLimit);
            auto [lowA, highA] = range(settings.angular[i], angle);
            linearLower[i] = lowL, linearUpper[i] = highL;
            angularLower[i] = lowA, angularUpper[i] = highA;
        }
        constraint.setLinearLowerLimit(linearLower);
        constraint.setLinearUpperLimit(linearUpper);
        constraint.setAngularLowerLimit(angularLower);
        constraint.setAngularUpperLimit(angularUpper);
        ApplySpring(joint);
        // The true keeps the two linked bodies from colliding with each other; the dispatcher, the
        // casts and the sweeps learn of it through checkCollideWith.
        world->addConstraint(&constraint, true);
        joint.bodyA = &a;
        joint.bodyB = b;
    }

    void ApplySpring(Joint& joint) {
        // Bullet counts the linear axes as 0 to 2 and the angular ones as 3 to 5, so only rotation
        // is sprung.
        for (int i = 3; i < 6; i++) {
            const bool on = joint.settings.spring > 0 || joint.settings.damper > 0;
            joint.constraint->enableSpring(i, on);
            // The false keeps Bullet from lowering the value to suit the length of its step.
            joint.constraint->setStiffness(i, joint.settings.spring, false);
            joint.constraint->setDamping(i, joint.settings.damper, false);
            // At 0 the two frames line up, so the spring pulls towards the rest pose.
            joint.constraint->setEquilibriumPoint(i, 0);
        }
    }

    // Stepping

    void BeginStep(float seconds) {
        for (auto& [id, actor] : actors) {
            btCollisionObject& object = *actor.object;
            // Noted before a waiting target is applied, so that start and end span the whole move.
            actor.stepStart = object.getWorldTransform();
            actor.scripted = false;
            actor.stepVelocity = actor.body && actor.settings.motion == Motion::Dynamic
                                     ? FromBt(actor.body->getLinearVelocity())
                                     : Vec3(0);
            if (!actor.hasTarget) continue;
            actor.hasTarget = false;
            const Vec3 from = actor.lastStepPosition;
            const Vec3 to = FromBt(actor.target.getOrigin());
            // A new actor, or one set farther away than TeleportDistance, did not travel: it gets
            // no speed to hit others with and no path to sweep.
            const bool jump = actor.teleported || glm::length(to - from) > TeleportDistance;
            actor.scripted = true;
            actor.awake = true;
            // A move of 0.1 within 0.02 seconds counts as a speed of 5.
            actor.stepVelocity = jump ? Vec3(0) : (to - from) / seconds;
            if (jump) actor.stepStart = actor.target;
            object.setWorldTransform(actor.target);
            if (!actor.body) {
                world->updateSingleAabb(&object);
                continue;
            }
            if (actor.settings.motion == Motion::Kinematic) {
                // Bullet takes a kinematic body's velocity from the change since its last step.
                if (jump) actor.body->setInterpolationWorldTransform(actor.target);
            } else {
                actor.body->setInterpolationWorldTransform(actor.target);
                if (!actor.keepVelocity) {
                    actor.body->setLinearVelocity(btVector3(0, 0, 0));
                    actor.body->setAngularVelocity(btVector3(0, 0, 0));
                }
                actor.body->activate(true);
            }
        }
    }

    /// `normal` points from y towards x.
    void AddTouch(std::unordered_map<std::uint64_t, Touch>& touches, Actor& x, int indexX, Actor& y, int indexY,
                  Vec3 point, Vec3 normal, float solverImpulse) {
        // An index outside the list falls back to the first box. There is one, because each way in
        // here has passed Meet, which refuses actors without boxes.
        if (indexX < 0 || indexX >= int(x.boxes.size())) indexX = 0;
        if (indexY < 0 || indexY >= int(y.boxes.size())) indexY = 0;
        const int boxX = x.boxes[indexX].id, boxY = y.boxes[indexY].id;
        Touch& touch = touches[PairKey(boxX, boxY)];
        const bool xFirst = boxX < boxY;
        if (touch.points == 0) {
            touch.boxA = xFirst ? boxX : boxY;
            touch.boxB = xFirst ? boxY : boxX;
            touch.actorA = xFirst ? &x : &y;
            touch.actorB = xFirst ? &y : &x;
        }
        touch.pointSum += point;
        // All points of a pair have to be summed in the same direction or they would cancel. With
        // box 9 as x and box 4 as y, A is y's box and a normal of (0, 1, 0) is added as (0, -1,
        // 0).
        touch.normalSum += xFirst ? normal : -normal;
        touch.points++;
        touch.solverImpulse += solverImpulse;
    }

    // Takes the middle between the points on the two surfaces. Points from a contact test have not
    // been through the solver, so their impulse is left out.
    void AddTouch(std::unordered_map<std::uint64_t, Touch>& touches, Actor& x, int indexX, Actor& y, int indexY,
                  const btManifoldPoint& point, bool fromSolver) {
        // Bullet's normal points from its second object to its first.
        AddTouch(touches, x, indexX, y, indexY,
                 (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f,
                 FromBt(point.m_normalWorldOnB), fromSolver ? std::abs(point.getAppliedImpulse()) : 0);
    }

    struct CastCallback : btCollisionWorld::ClosestConvexResultCallback {
        CastCallback(Impl& impl, Actor& self)
            : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), impl(impl), self(self) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Objects without contact response are triggers, and those must not stop anything.
            return object->hasContactResponse() && impl.Meet(self, ActorOf(object)) &&
                   object->checkCollideWith(self.object.get()) && self.object->checkCollideWith(object);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            // For a compound, Bullet reports the child's index in this field. Later results only
            // come for nearer hits, so child stays in step with the hit that the base class keeps.
            child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }
        Impl& impl;
        Actor& self;
        int child = 0;
    };

    /// Bullet's own continuous detection wants a convex body, and every body here is a compound; so each box of a
    /// body that moved farther than its thinnest half is cast along the step, and the body is stopped where the first
    /// of them meets something solid. The meeting counts as a touch of this step.
    void StopFastBodies(std::unordered_map<std::uint64_t, Touch>& touches) {
        for (auto& [id, actor] : actors) {
            // A body posed by script in this step stays where it was put, even if something lies
            // in its way.
            if (!actor.body || actor.settings.motion != Motion::Dynamic || actor.scripted || actor.boxes.empty() ||
                actor.settings.isTrigger)
                continue;
            const btTransform start = actor.stepStart;
            const btTransform end = actor.body->getWorldTransform();
            const float distance = (end.getOrigin() - start.getOrigin()).length();
            // With a thinnest half of 0.1, a move of 0.05 is left to the ordinary contacts and one
            // of 0.25 is cast. Moves beyond TeleportDistance count as jumps.
            if (distance <= actor.MinHalfExtent() || distance > TeleportDistance) continue;
            float nearest = 1;
            int firstBox = -1;
            std::unique_ptr<CastCallback> first;
            for (std::size_t i = 0; i < actor.boxes.size(); i++) {
                const btTransform local = ToBt(actor.boxes[i].center, actor.boxes[i].rotation);
                auto cast = std::make_unique<CastCallback>(*this, actor);
                // The box is cast from its own place in the body at the start to its place at the
                // end, so a turn of the body is taken along.
                world->convexSweepTest(actor.boxShapes[i].get(), start * local, end * local, *cast);
                if (cast->hasHit() && cast->m_closestHitFraction < nearest) {
                    nearest = cast->m_closestHitFraction;
                    firstBox = int(i);
                    first = std::move(cast);
                }
            }
            if (!first) continue;
            btTransform stop = end;
            // Stops a thousandth of the path before the hit but not behind the start: a hit at 0.4
            // of a move of 10 leaves the body at 3.99. The rotation stays that of the end pose.
            stop.setOrigin(start.getOrigin().lerp(end.getOrigin(), std::max(0.f, nearest - 1e-3f)));
            actor.body->setWorldTransform(stop);
            actor.body->setInterpolationWorldTransform(stop);
            const btVector3 normal = first->m_hitNormalWorld;
            const btVector3 velocity = actor.body->getLinearVelocity();
            // Takes away only the part of the velocity that goes into the surface, so the body can
            // slide on. (3, -4, 0) against a floor with normal (0, 1, 0) becomes (3, 0, 0).
            if (const float into = velocity.dot(normal); into < 0)
                actor.body->setLinearVelocity(velocity - normal * into);
            // Passed without a solver impulse, which makes ImpulseOf work it out from the speeds
            // at the start of the step.
            AddTouch(touches, actor, firstBox, ActorOf(first->m_hitCollisionObject), first->child,
                     FromBt(first->m_hitPointWorld), FromBt(normal), 0);
        }
    }

    void CollectManifolds(std::unordered_map<std::uint64_t, Touch>& touches) {
        const int count = dispatcher.getNumManifolds();
        for (int m = 0; m < count; m++) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            Actor& x = ActorOf(manifold->getBody0());
            Actor& y = ActorOf(manifold->getBody1());
            if (!Meet(x, y)) continue;
            for (int p = 0; p < manifold->getNumContacts(); p++) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // Bullet also keeps points that are close but still apart; those within the slop
                // count as touching.
                if (point.getDistance() > ContactSlop) continue;
                AddTouch(touches, x, point.m_index0, y, point.m_index1, point, true);
            }
        }
    }

    struct SweepCallback : btCollisionWorld::ContactResultCallback {
        SweepCallback(Impl& impl, Actor& self, std::unordered_map<std::uint64_t, Touch>& found)
            : impl(impl), self(self), found(found) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Triggers are let in here, unlike in CastCallback, since passing through one within a
            // single step must be reported too.
            return impl.Meet(self, ActorOf(object)) && object->checkCollideWith(self.object.get()) &&
                   self.object->checkCollideWith(object);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            // The return value has no use here; what matters is what AddTouch gathers in found.
            if (point.getDistance() > ContactSlop) return 0;
            Actor& x = ActorOf(a->getCollisionObject());
            Actor& y = ActorOf(b->getCollisionObject());
            impl.AddTouch(found, x, indexA, y, indexB, point, false);
            return 0;
        }
        Impl& impl;
        Actor& self;
        std::unordered_map<std::uint64_t, Touch>& found;
    };

    /// What moved farther in the step than its own thinnest half looks at the poses in between, so that nothing it
    /// passed through goes unnoticed.
    void Sweep(std::unordered_map<std::uint64_t, Touch>& touches) {
        for (auto& [id, actor] : actors) {
            if (actor.boxes.empty()) continue;
            if (!actor.scripted && !(actor.body && actor.settings.motion == Motion::Dynamic)) continue;
            btCollisionObject& object = *actor.object;
            // StopFastBodies has already pulled back what hit something, so only the path really
            // taken is searched.
            const btTransform end = object.getWorldTransform();
            const float distance = (end.getOrigin() - actor.stepStart.getOrigin()).length();
            const float least = std::max(actor.MinHalfExtent(), 1e-3f);
            if (distance <= least || distance > TeleportDistance) continue;
            // Keeps the poses no farther apart than the thinnest half as long as the cap allows. A
            // distance of 1 with a half of 0.25 gives 4 steps, and the loop tries the poses at
            // 0.25, 0.5 and 0.75, leaving out both ends.
            const int steps = std::min(MaxSweepSteps, int(std::ceil(distance / least)));
            std::unordered_map<std::uint64_t, Touch> found;
            SweepCallback callback(*this, actor, found);
            for (int k = 1; k < steps; k++) {
                const float t = float(k) / float(steps);
                btTransform pose(actor.stepStart.getRotation().slerp(end.getRotation(), t),
                                 actor.stepStart.getOrigin().lerp(end.getOrigin(), t));
                object.setWorldTransform(pose);
                world->contactTest(&object, callback);
            }
            // The object was only moved for the tests, and everything after this needs its real
            // pose.
            object.setWorldTransform(end);
            // A touch already known wins, as it may carry the solver's impulse. One found only on
            // the way raises its enter now and, unless it touches again, its exit in the next
            // step.
            for (auto& [key, touch] : found)
                if (!touches.contains(key)) touches.emplace(key, touch);
        }
    }

    float ImpulseOf(const Touch& touch, Vec3 normal) const {
        const Actor& a = *touch.actorA;
        const Actor& b = *touch.actorB;
        // Whether the solver's impulse can be trusted for this actor: a dynamic one must not have
        // been posed by script, and any other must not have moved.
        auto free = [](const Actor& actor) {
            return actor.settings.motion == Motion::Dynamic ? !actor.scripted : actor.stepVelocity == Vec3(0);
        };
        const bool anyDynamic = a.settings.motion == Motion::Dynamic || b.settings.motion == Motion::Dynamic;
        if (free(a) && free(b) && anyDynamic && touch.solverImpulse > 0) return touch.solverImpulse;
        auto inverseMass = [](const Actor& actor) {
            return actor.settings.motion == Motion::Dynamic ? 1 / std::max(actor.settings.mass, 1e-4f) : 0.f;
        };
        float mass = 0;
        // Two masses of 2 give an effective mass of 1, while 2 against something immovable stays
        // 2.
        if (float inverse = inverseMass(a) + inverseMass(b); inverse > 0) {
            mass = 1 / inverse;
        } else {
            // Neither gives way: the heavier of the bodies involved pushes, or a unit mass when neither is one.
            mass = std::max(a.settings.motion != Motion::Static ? a.settings.mass : 0.f,
                            b.settings.motion != Motion::Static ? b.settings.mass : 0.f);
            if (mass <= 0) mass = 1;
        }
        // The normal points from B to A, so B moving towards A counts as positive and moving apart
        // ends as 0. With A at rest and B at (0, 3, 0) along (0, 1, 0), an effective mass of 2
        // gives 6.
        const float closing = glm::dot(b.stepVelocity - a.stepVelocity, normal);
        return mass * std::max(0.f, closing);
    }

    void EndStep() {
        // Events of earlier steps may still be waiting here, and the sort below must leave their
        // order alone.
        const auto first = std::ptrdiff_t(events.size());
        std::unordered_map<std::uint64_t, Touch> touches;
        // The order counts: this one can move bodies back, which changes what the sweep has to
        // cover, and the sweep comes last because it adds only pairs the other two did not find.
        StopFastBodies(touches);
        CollectManifolds(touches);
        Sweep(touches);

        std::unordered_map<std::uint64_t, PairState> now;
        now.reserve(touches.size());
        for (auto& [key, touch] : touches) {
            PairState state;
            state.boxA = touch.boxA;
            state.boxB = touch.boxB;
            state.trigger = touch.actorA->settings.isTrigger || touch.actorB->settings.isTrigger;
            state.point = touch.pointSum / float(touch.points);
            state.normal = Unit(touch.normalSum);
            // A pair that already touched at the last step raises nothing; only its remembered
            // point and normal are renewed.
            if (!pairs.contains(key)) {
                PhysicsEvent event;
                event.kind = state.trigger ? PhysicsEvent::Kind::TriggerEnter : PhysicsEvent::Kind::ContactEnter;
                event.boxA = state.boxA;
                event.boxB = state.boxB;
                event.point = state.point;
                event.normal = state.normal;
                event.impulse = state.trigger ? 0 : ImpulseOf(touch, state.normal);
                events.push_back(event);
            }
            now.emplace(key, state);
        }
        for (auto& [key, state] : pairs) {
            if (now.contains(key)) continue;
            PhysicsEvent event;
            event.kind = state.trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::ContactExit;
            event.boxA = state.boxA;
            event.boxB = state.boxB;
            event.point = state.point;
            event.normal = state.normal;
            events.push_back(event);
        }
        // This step's touches become the memory that the next step is compared with.
        pairs = std::move(now);
        // In a fixed order, whatever the order of the maps: exits first, then by box.
        std::stable_sort(events.begin() + first, events.end(), InOrder);

        for (auto& [id, actor] : actors) {
            // Read after StopFastBodies, so the next move is measured from where the body was
            // really left.
            actor.lastStepPosition = FromBt(actor.object->getWorldTransform().getOrigin());
            actor.teleported = false;
            actor.awake = false;
        }
    }

    /// Bullet keeps pools of contact manifolds and of collision algorithms, 4096 of each unless told otherwise: 4 MB.
    /// A street has about ten touching pairs, since scenery sleeps, and past its pool Bullet takes from the heap.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 256;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return pools;
    }

    // The world keeps pointers to the members above it, so they are declared first and destroyed
    // after it.
    btDefaultCollisionConfiguration configuration{Pools()};
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Filter filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    // One row of bits per layer. SetLayersCollide writes both halves, so the order of two layers
    // does not matter.
    std::array<std::uint32_t, 32> matrix;
    std::unordered_map<int, Actor> actors;
    std::unordered_map<int, Joint> joints;
    std::unordered_map<std::uint64_t, PairState> pairs;
    std::vector<PhysicsEvent> events;
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _impl->world->setGravity(ToBt(gravity));
    for (auto& [id, actor] : _impl->actors)
        if (actor.body && !actor.settings.useGravity) actor.body->setGravity(btVector3(0, 0, 0));
}

Vec3 PhysicsWorld::Gravity() const {
    return FromBt(_impl->world->getGravity());
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) throw std::out_of_range(fmt::format("No layer pair {}, {}", a, b));
    auto set = [&](int row, int column) {
        if (collide)
            _impl->matrix[row] |= 1u << column;
        else
            _impl->matrix[row] &= ~(1u << column);
    };
    // Compared below, so that setting a pair to what it already is does not rebuild every actor.
    const auto before = _impl->matrix;
    set(a, b);
    set(b, a);
    if (before == _impl->matrix) return;
    // The broadphase keeps the pairs it found and only looks for new ones where something moves, so everything is
    // put in again under the new rule. Tables are set up once, before there is much to put in.
    for (auto& [id, actor] : _impl->actors) _impl->Build(actor, actor.object->getWorldTransform());
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return _impl->LayersCollide(a, b);
}

void PhysicsWorld::AddActor(int id, const PhysicsActorSettings& settings, Vec3 position, Quat rotation,
                            std::span<const PhysicsBox> boxes) {
    // An actor already under this id is replaced as a whole, and its velocity goes with it.
    RemoveActor(id);
    auto& actor = _impl->actors[id];
    actor.id = id;
    actor.settings = settings;
    actor.boxes.assign(boxes.begin(), boxes.end());
    actor.lastStepPosition = position;
    actor.teleported = true;
    _impl->Build(actor, ToBt(position, rotation));
}

// Pairs that its boxes were part of stay remembered, and the next EndStep raises their exits
// unless EndPairs took them before.
void PhysicsWorld::RemoveActor(int id) {
    auto found = _impl->actors.find(id);
    if (found == _impl->actors.end()) return;
    _impl->Detach(found->second);
    _impl->actors.erase(found);
    // Joints on the actor lose their constraint but stay recorded, and they return if the id is
    // added again.
    _impl->RefreshJoints();
}

bool PhysicsWorld::HasActor(int id) const {
    return _impl->actors.contains(id);
}

void PhysicsWorld::SetBoxes(int id, std::span<const PhysicsBox> boxes) {
    auto& actor = _impl->Find(id);
    actor.boxes.assign(boxes.begin(), boxes.end());
    // Build carries the velocity over, and a target that is still waiting stays in place.
    _impl->Build(actor, actor.object->getWorldTransform());
}

void PhysicsWorld::SetSettings(int id, const PhysicsActorSettings& settings) {
    auto& actor = _impl->Find(id);
    const PhysicsActorSettings before = actor.settings;
    actor.settings = settings;
    // Being static, a trigger, in a group or on a layer shapes the kind of object or the pairs the
    // broadphase has accepted, so a change there needs a rebuild. Mass, drag, gravity, freeze and
    // the switch between kinematic and dynamic are applied in place.
    const bool sameKind = (before.motion == Motion::Static) == (settings.motion == Motion::Static) &&
                          before.isTrigger == settings.isTrigger && before.group == settings.group &&
                          before.layer == settings.layer;
    if (sameKind && actor.body) {
        _impl->ApplyBodySettings(actor);
        // Script moved it until now; what speed Bullet gave it for that is not its own.
        if (before.motion == Motion::Kinematic && settings.motion == Motion::Dynamic) {
            actor.body->setLinearVelocity(btVector3(0, 0, 0));
            actor.body->setAngularVelocity(btVector3(0, 0, 0));
        }
        actor.awake = true;
    } else if (!sameKind) {
        _impl->Build(actor, actor.object->getWorldTransform());
    }
}

const PhysicsActorSettings& PhysicsWorld::Settings(int id) const {
    return _impl->Find(id).settings;
}

void PhysicsWorld::MoveTo(int id, Vec3 position, Quat rotation, bool keepVelocity) {
    auto& actor = _impl->Find(id);
    actor.hasTarget = true;
    actor.target = ToBt(position, glm::normalize(rotation));
    actor.keepVelocity = keepVelocity;
}

Vec3 PhysicsWorld::Position(int id) const {
    const auto& actor = _impl->Find(id);
    return FromBt((actor.hasTarget ? actor.target : actor.object->getWorldTransform()).getOrigin());
}

Quat PhysicsWorld::Rotation(int id) const {
    const auto& actor = _impl->Find(id);
    return FromBt((actor.hasTarget ? actor.target : actor.object->getWorldTransform()).getRotation());
}

Vec3 PhysicsWorld::Velocity(int id) const {
    const auto& actor = _impl->Find(id);
    return actor.body && actor.settings.motion == Motion::Dynamic ? FromBt(actor.body->getLinearVelocity()) : Vec3(0);
}

void PhysicsWorld::SetVelocity(int id, Vec3 velocity) {
    auto& actor = _impl->Find(id);
    if (!actor.body || actor.settings.motion != Motion::Dynamic) return;
    // The factor keeps frozen axes still: (1, 2, 3) with Y frozen is set as (1, 0, 3).
    actor.body->setLinearVelocity(ToBt(velocity) * actor.body->getLinearFactor());
    actor.body->activate(true);
}

Vec3 PhysicsWorld::AngularVelocity(int id) const {
    const auto& actor = _impl->Find(id);
    return actor.body && actor.settings.motion == Motion::Dynamic ? FromBt(actor.body->getAngularVelocity()) : Vec3(0);
}

void PhysicsWorld::SetAngularVelocity(int id, Vec3 velocity) {
    auto& actor = _impl->Find(id);
    if (!actor.body || actor.settings.motion != Motion::Dynamic) return;
    actor.body->setAngularVelocity(ToBt(velocity) * actor.body->getAngularFactor());
    actor.body->activate(true);
}

void PhysicsWorld::ApplyImpulse(int id, Vec3 impulse) {
    auto& actor = _impl->Find(id);
    if (!actor.body || actor.settings.motion != Motion::Dynamic) return;
    // Bullet applies mass and frozen axes itself here: an impulse of 6 on a mass of 2 adds a speed
    // of 3 along a free axis.
    actor.body->applyCentralImpulse(ToBt(impulse));
    actor.body->activate(true);
}

void PhysicsWorld::ApplyTorqueImpulse(int id, Vec3 impulse) {
    auto& actor = _impl->Find(id);
    if (!actor.body || actor.settings.motion != Motion::Dynamic) return;
    actor.body->applyTorqueImpulse(ToBt(impulse));
    actor.body->activate(true);
}

void PhysicsWorld::AddJoint(int id, int actorA, int actorB, const PhysicsJointSettings& settings) {
    // Also forgets the old rest pose, so the new joint takes it from where the bodies stand when
    // it is made.
    RemoveJoint(id);
    auto& joint = _impl->joints[id];
    joint.actorA = actorA;
    joint.actorB = actorB;
    joint.settings = settings;
    _impl->RefreshJoints();
}

void PhysicsWorld::RemoveJoint(int id) {
    auto found = _impl->joints.find(id);
    if (found == _impl->joints.end()) return;
    // The world has to let go first, since the erase destroys the constraint.
    if (found->second.constraint) _impl->world->removeConstraint(found->second.constraint.get());
    _impl->joints.erase(found);
}

void PhysicsWorld::SetJointSpring(int id, float spring, float damper) {
    auto found = _impl->joints.find(id);
    if (found == _impl->joints.end()) return;
    // Stored even while there is no constraint, so that one made later starts with these values.
    found->second.settings.spring = spring;
    found->second.settings.damper = damper;
    if (found->second.constraint) _impl->ApplySpring(found->second);
}

void PhysicsWorld::Step(float seconds) {
    // BeginStep divides by this time to get speeds.
    if (seconds <= 0) return;
    _impl->BeginStep(seconds);
    // With 0 as the most substeps, Bullet takes the given time as one single step instead of
    // cutting it into fixed ones.
    _impl->world->stepSimulation(seconds, 0);
    _impl->EndStep();
}

std::vector<PhysicsEvent> PhysicsWorld::TakeEvents() {
    // Leaves an empty list behind, so each event is handed out once.
    return std::exchange(_impl->events, {});
}

// Forgets the pairs of a box and returns their exits at once, so the next step does not raise them
// again. The box should leave the world right after, since a touch still there would count as new
// and raise an enter.
std::vector<PhysicsEvent> PhysicsWorld::EndPairs(int box) {
    std::vector<PhysicsEvent> exits;
    std::erase_if(_impl->pairs, [&](const auto& entry) {
        const auto& state = entry.second;
        if (state.boxA != box && state.boxB != box) return false;
        PhysicsEvent event;
        event.kind = state.trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::ContactExit;
        event.boxA = state.boxA;
        event.boxB = state.boxB;
        event.point = state.point;
        event.normal = state.normal;
        exits.push_back(event);
        return true;
    });
    // The map's order is not fixed, so the exits are put in the same order that a step uses.
    std::ranges::sort(exits, InOrder);
    return exits;
}

std::vector<std::pair<int, int>> PhysicsWorld::TouchingPairs() const {
    std::vector<std::pair<int, int>> touching;
    for (const auto& [key, state] : _impl->pairs) touching.emplace_back(state.boxA, state.boxB);
    std::ranges::sort(touching);
    return touching;
}

namespace {

struct RayCandidate {
    const btCollisionObject* object = nullptr;
    int child = 0;
    float fraction = 0;
    btVector3 normal;
};

struct AllHits : btCollisionWorld::RayResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Leaves out triggers before any of their boxes are tested.
        return object->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        RayCandidate hit;
        hit.object = result.m_collisionObject;
        hit.child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        hit.fraction = result.m_hitFraction;
        // Bullet can hand over the normal in the object's own space, and then the object's
        // rotation brings it into the world.
        hit.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : hit.object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back(hit);
        m_collisionObject = hit.object;
        // Every hit is wanted, not only the nearest: the caller skips some.
        return m_closestHitFraction;
    }
    std::vector<RayCandidate> hits;
};

bool Holds(const btTransform& actorPose, const PhysicsBox& box, const btVector3& point) {
    const btTransform boxPose = actorPose * ToBt(box.center, box.rotation);
    const Vec3 local = FromBt(boxPose.invXform(point));
    // A little slack makes a ray that starts on the surface count as inside: with a half of 1, an
    // origin at 1.00005 is still held.
    const Vec3 extent = box.halfExtents + Vec3(1e-4f);
    return std::abs(local.x) <= extent.x && std::abs(local.y) <= extent.y && std::abs(local.z) <= extent.z;
}

}  // namespace

std::optional<PhysicsRayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                   std::uint32_t mask) const {
    const Vec3 unit = Unit(direction);
    // Written as a negation so that a distance that is not a number is turned away too.
    if (unit == Vec3(0) || !(maxDistance > 0)) return std::nullopt;
    // The default distance is infinite, and the ray needs a finite end.
    const float length = std::min(maxDistance, 1e6f);
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    AllHits callback;
    _impl->world->rayTest(from, to, callback);
    std::optional<PhysicsRayHit> nearest;
    for (const auto& hit : callback.hits) {
        const auto& actor = Impl::ActorOf(hit.object);
        if (actor.settings.isTrigger || hit.child < 0 || hit.child >= int(actor.boxes.size())) continue;
        const PhysicsBox& box = actor.boxes[hit.child];
        // The range check comes first, since the shift would be undefined outside it. A mask of 4
        // lets only layer 2 through.
        if (box.layer < 0 || box.layer > 31 || !((mask >> box.layer) & 1u)) continue;
        // Passes over just the box that holds the origin; the other boxes of the same actor can
        // still be hit.
        if (Holds(hit.object->getWorldTransform(), box, from)) continue;
        // A fraction of 0.25 on a ray of length 40 lies 10 away.
        const float distance = hit.fraction * length;
        if (nearest && nearest->distance <= distance) continue;
        nearest = PhysicsRayHit{box.id, origin + unit * distance, Unit(FromBt(hit.normal)), distance};
    }
    return nearest;
}
