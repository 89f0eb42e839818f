/*
 * Mirrors the enabled colliders, bodies and joints into a PhysicsWorld and carries the results
 * back to the scene. Adding, removing and most edits raise a dirty flag; Simulate then rebuilds if
 * needed, sends script-written poses in, steps, copies simulated poses out and delivers events.
 * Rebuild has to come first because it fills the body order and box lists that both pose passes
 * walk. The solid boxes of a body share one actor under the body's id, while loose boxes and
 * triggers each get a static actor under their own.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/six_axis_joint.h"
#include "engine/scene/scene_object.h"

namespace {

// The actor stands at the object's position and rotation but knows no scale, so the scale is
// folded into center and size here: a center of (1, 0, 0) under scale 2 becomes (2, 0, 0).
PhysicsBox LooseBox(const Collider& collider) {
    const SceneObject& object = collider.Owner();
    const Vec3 scale = object.WorldScale();
    return PhysicsBox{collider.GetInstanceID(), collider.Center() * scale, NoRotation,
                      glm::abs(collider.Size() * scale) * 0.5f, object.Layer()};
}

/// The box in the space of the body's object, which has no scale in the world.
PhysicsBox BodyBox(const Collider& collider, const SceneObject& body) {
    const SceneObject& object = collider.Owner();
    const Quat inverse = glm::inverse(body.Rotation());
    // Going through world space takes in every transform between collider and body. With an
    // unrotated body at (5, 0, 0) and a box centered at world (7, 0, 0), the center comes out as
    // (2, 0, 0).
    return PhysicsBox{collider.GetInstanceID(), inverse * (object.ToWorld(collider.Center()) - body.Position()),
                      glm::normalize(inverse * object.Rotation()),
                      glm::abs(collider.Size() * object.WorldScale()) * 0.5f, object.Layer()};
}

// Compares exactly, without tolerance: a box worked out again from unchanged input counts as the
// same and spares the Bullet object a rebuild, while the smallest real change still gets through.
bool Same(const PhysicsBox& a, const PhysicsBox& b) {
    return a.id == b.id && a.center == b.center && a.rotation == b.rotation && a.halfExtents == b.halfExtents &&
           a.layer == b.layer;
}

// A setting left out of this comparison would not by itself reach an actor that already exists.
bool Same(const PhysicsActorSettings& a, const PhysicsActorSettings& b) {
    return a.motion == b.motion && a.isTrigger == b.isTrigger && a.group == b.group && a.layer == b.layer &&
           a.mass == b.mass && a.useGravity == b.useGravity && a.drag == b.drag && a.angularDrag == b.angularDrag &&
           a.freeze == b.freeze;
}

}  // namespace

// The maps are keyed by instance id, the same ids the world uses for its actors, boxes and joints;
// 0 stands for no body.
struct Physics::State {
    struct ColliderEntry {
        Ref<Collider> collider;
        /// The body whose compound holds it; empty for triggers and for colliders on no body.
        Ref<Rigidbody> body;
        // The outermost body at or above the collider, for triggers too; 0 when there is none.
        // Actors of one group do not meet.
        int group = 0;
        std::uint32_t seenVersion = 0;
        // The box as last sent: in the body's space when it has a body, else in that of its own
        // object. Its layer is what LayersChanged compares with.
        PhysicsBox box;
    };

    struct BodyEntry {
        Ref<Rigidbody> body;
        int depth = 0;
        // Nested bodies share the id of the outermost one, so they pass through each other.
        int group = 0;
        // Set when a joint sits on this body's own object; being the connected side of one does
        // not count.
        bool jointed = false;
        // Runs parallel to boxes, index for index, so whatever is taken out of one has to go from
        // the other.
        std::vector<int> colliders;
        std::vector<PhysicsBox> boxes;
        std::uint32_t seenVersion = 0;
        /// The local pose as it stood after the last look, to tell a pose written on the body's own object from one
        /// that a parent carried.
        Vec3 localPosition{0};
        Quat localRotation = NoRotation;
    };

    struct JointEntry {
        Ref<SixAxisJoint> joint;
        int bodyA = 0;
        int bodyB = 0;
        // True once the world holds the joint between bodyA and bodyB, so that later rebuilds
        // leave it alone.
        bool made = false;
    };

    // One pending callback. Both ends are looked up through their Refs only when its turn comes,
    // since an earlier callback may have destroyed them.
    struct Delivery {
        Ref<SceneObject> receiver;
        Ref<Collider> other;
        PhysicsEvent::Kind kind;
        Contact contact;
    };

    std::unordered_map<int, ColliderEntry> colliders;
    std::unordered_map<int, BodyEntry> bodies;
    std::unordered_map<int, JointEntry> joints;
    /// Bodies by depth, so that parents are written back before their children.
    std::vector<int> bodyOrder;
    bool dirty = true;
    std::vector<Delivery> queue;
    // Up while the queue is walked, so that a Deliver called from a callback only appends.
    bool delivering = false;
    /// The objects' layers as last compared with the world's.
    std::uint64_t seenLayerVersion = ~std::uint64_t(0);
};

Physics::Physics() : _world(std::make_unique<PhysicsWorld>()), _state(std::make_unique<State>()) {}
Physics::~Physics() = default;

// Queries

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t mask) {
    auto& physics = Engine::Module<Physics>();
    auto found = physics._world->Raycast(origin, direction, maxDistance, mask);
    if (!found) return std::nullopt;
    // A box carries its collider's id, so this lookup works both for a box in a compound and for
    // one with its own actor.
    auto entry = physics._state->colliders.find(found->box);
    // A hit whose collider is gone ends the query with nothing; the ray is not tried again for
    // what lies behind it.
    if (entry == physics._state->colliders.end() || !entry->second.collider) return std::nullopt;
    return RaycastHit{entry->second.collider, entry->second.body, found->point, found->normal, found->distance};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // A layer outside 0 to 31 throws here, whereas the getter reports such a pair as ignored.
    Engine::Module<Physics>()._world->SetLayersCollide(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !Engine::Module<Physics>()._world->LayersCollide(a, b);
}

Vec3 Physics::Gravity() {
    return Engine::Module<Physics>()._world->Gravity();
}

void Physics::SetGravity(Vec3 gravity) {
    Engine::Module<Physics>()._world->SetGravity(gravity);
}

// Membership

void Physics::Add(Collider& collider) {
    // Until the next Rebuild the world does not know this box, so neither rays nor contacts find
    // it.
    _state->colliders[collider.GetInstanceID()].collider = collider;
    _state->dirty = true;
}

void Physics::Changed(Collider&) {
    _state->dirty = true;
}

void Physics::Add(Rigidbody& body) {
    _state->bodies[body.GetInstanceID()].body = body;
    _state->dirty = true;
}

// Sends settings straight to the world without a rebuild. A body that has no actor yet is left
// out, because Rebuild reads the same settings when it makes one. Group and layer come from the
// entry and the object, and without them the comparison would find a false change.
void Physics::Changed(Rigidbody& body) {
    auto found = _state->bodies.find(body.GetInstanceID());
    if (found == _state->bodies.end() || !_world->HasActor(body.GetInstanceID())) return;
    PhysicsActorSettings settings = body._settings;
    settings.group = found->second.group;
    settings.layer = body.Owner().Layer();
    if (!Same(settings, _world->Settings(body.GetInstanceID()))) _world->SetSettings(body.GetInstanceID(), settings);
}

void Physics::Remove(Rigidbody& body) {
    const int id = body.GetInstanceID();
    // A body that comes back starts at rest, like a new one.
    _world->RemoveActor(id);
    _state->bodies.erase(id);
    // The next Rebuild gives its boxes to the nearest body still above them, or an actor each when
    // there is none.
    _state->dirty = true;
}

void Physics::Add(SixAxisJoint& joint) {
    _state->joints[joint.GetInstanceID()].joint = joint;
    _state->dirty = true;
}

void Physics::Changed(SixAxisJoint& joint) {
    // Only the spring can be altered on a living constraint; the other settings are read when the
    // joint is added.
    _world->SetJointSpring(joint.GetInstanceID(), joint.RotationSpring(), joint.RotationDamper());
}

void Physics::Remove(SixAxisJoint& joint) {
    _world->RemoveJoint(joint.GetInstanceID());
    _state->joints.erase(joint.GetInstanceID());
    _state->dirty = true;
}

// Building the world

namespace {

/// The nearest and the outermost body on the object or above it that the physics knows.
template <class Known>
std::pair<Rigidbody*, Rigidbody*> BodiesAbove(const SceneObject& object, const Known& known) {
    // With bodies on an arm and on the torso above it, a box on the hand gets the arm's body as
    // nearest and the torso's as outermost. Both stay null when there is none on the way up.
    Rigidbody* nearest = nullptr;
    Rigidbody* outermost = nullptr;
    for (const SceneObject* each = &object; each;) {
        for (const auto& component : each->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && known.contains(body->GetInstanceID())) {
                if (!nearest) nearest = body;
                outermost = body;
                // The first known body on an object stands for that object; the walk goes on
                // upwards to find the outermost.
                break;
            }
        Ref<SceneObject> parent = each->Parent();
        each = parent.Get();
    }
    return {nearest, outermost};
}

// A root object has depth 0, its child 1.
int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) depth++;
    return depth;
}

}  // namespace

// Works in five passes, each using what the earlier ones set up: order and group the bodies, hand
// out the colliders, bring the bodies' actors in line, then the loose actors, and last the joints,
// which need their bodies in the world. On an unchanged scene it makes no Bullet object anew.
void Physics::Rebuild() {
    auto& state = *_state;
    state.dirty = false;

    state.bodyOrder.clear();
    for (auto& [id, entry] : state.bodies) {
        entry.colliders.clear();
        entry.jointed = false;
        if (!entry.body) continue;
        entry.depth = DepthOf(entry.body->Owner());
        // The walk starts at the body's own object and so finds at least this body; one with no
        // other above it is its own group.
        entry.group = BodiesAbove(entry.body->Owner(), state.bodies).second->GetInstanceID();
        state.bodyOrder.push_back(id);
    }
    std::ranges::sort(state.bodyOrder, [&](int a, int b) {
        // The id settles ties, so bodies of equal depth come in the same order whatever the map
        // does.
        return std::pair(state.bodies[a].depth, a) < std::pair(state.bodies[b].depth, b);
    });

    for (auto& [id, entry] : state.colliders) {
        if (!entry.collider) continue;
        auto [nearest, outermost] = BodiesAbove(entry.collider->Owner(), state.bodies);
        // Triggers get a group although they join no body, which keeps a trigger on a character
        // from reporting that character's own boxes.
        entry.group = outermost ? outermost->GetInstanceID() : 0;
        entry.body = entry.collider->IsTrigger() ? nullptr : nearest;
        if (nearest && !entry.collider->IsTrigger()) state.bodies[nearest->GetInstanceID()].colliders.push_back(id);
    }

    for (int id : state.bodyOrder) {
        auto& entry = state.bodies[id];
        Rigidbody& body = *entry.body;
        SceneObject& object = body.Owner();
        // The map yields ids in no fixed order and the lists are compared place by place, so
        // without sorting an unchanged body could look reshaped.
        std::ranges::sort(entry.colliders);
        std::vector<PhysicsBox> boxes;
        for (int collider : entry.colliders) {
            auto& member = state.colliders[collider];
            member.box = BodyBox(*member.collider, object);
            member.seenVersion = member.collider->Owner().PoseVersion();
            boxes.push_back(member.box);
        }
        const bool reshaped = !std::ranges::equal(boxes, entry.boxes, [](auto& a, auto& b) { return Same(a, b); });
        entry.boxes = std::move(boxes);
        PhysicsActorSettings settings = body._settings;
        settings.group = entry.group;
        settings.layer = object.Layer();
        // A body's actor is solid whatever its settings say; triggers below it have actors of
        // their own.
        settings.isTrigger = false;
        if (!_world->HasActor(id)) {
            _world->AddActor(id, settings, object.Position(), object.Rotation(), entry.boxes);
            // What the body stored before it had an actor is handed over once and zeroed, so that
            // a later actor does not receive it again. Velocity goes before the impulses, because
            // setting it afterwards would wipe out what they added.
            _world->SetVelocity(id, std::exchange(body._velocity, Vec3(0)));
            _world->SetAngularVelocity(id, std::exchange(body._angularVelocity, Vec3(0)));
            _world->ApplyImpulse(id, std::exchange(body._pendingImpulse, Vec3(0)));
            _world->ApplyTorqueImpulse(id, std::exchange(body._pendingTorque, Vec3(0)));
            // The actor was made at the present pose, so SyncPoses must not take that pose for a
            // fresh move.
            entry.seenVersion = object.PoseVersion();
            entry.localPosition = object.LocalPosition();
            entry.localRotation = object.LocalRotation();
        } else {
            if (!Same(settings, _world->Settings(id))) _world->SetSettings(id, settings);
            // Making the body anew would also make its joints anew, so only a real change does it.
            if (reshaped) _world->SetBoxes(id, entry.boxes);
        }
    }

    for (auto& [id, entry] : state.colliders) {
        if (!entry.collider) continue;
        if (entry.body) {
            // The box may still have an actor from when it was loose or a trigger; left there, it
            // would be in the world twice.
            _world->RemoveActor(id);
            continue;
        }
        SceneObject& object = entry.collider->Owner();
        PhysicsActorSettings settings;
        // Static also for triggers and for loose boxes that script moves; SyncPoses shifts those
        // with MoveTo.
        settings.motion = Motion::Static;
        settings.isTrigger = entry.collider->IsTrigger();
        settings.group = entry.group;
        settings.layer = object.Layer();
        const PhysicsBox box = LooseBox(*entry.collider);
        if (!_world->HasActor(id)) {
            _world->AddActor(id, settings, object.Position(), object.Rotation(), std::span(&box, 1));
        } else {
            if (!Same(settings, _world->Settings(id))) _world->SetSettings(id, settings);
            if (!Same(box, entry.box)) _world->SetBoxes(id, std::span(&box, 1));
        }
        entry.box = box;
        entry.seenVersion = object.PoseVersion();
    }

    for (auto& [id, entry] : state.joints) {
        if (!entry.joint) continue;
        SixAxisJoint& joint = *entry.joint;
        auto [own, outermost] = BodiesAbove(joint.Owner(), state.bodies);
        // Only a body on the joint's very own object counts. One found higher up gives 0, which
        // leads to the warning below.
        const int a = own && &own->Owner() == &joint.Owner() ? own->GetInstanceID() : 0;
        // With no connected body this is 0, which fixes the joint to the world.
        const int b = joint.connectedBody ? joint.connectedBody.Id() : 0;
        // Raised before the early continue, since the first pass lowered it for all bodies in this
        // rebuild.
        if (a) state.bodies[a].jointed = true;
        // Adding the joint again would take the bodies' present relative pose as the new rest
        // pose.
        if (entry.made && entry.bodyA == a && entry.bodyB == b) continue;
        if (a == 0) {
            Log::Warning("The joint on {} has no body on its object", joint.Owner().Name());
            _world->RemoveJoint(id);
            entry.made = false;
            continue;
        }
        _world->AddJoint(id, a, b, joint.Settings());
        entry.bodyA = a;
        entry.bodyB = b;
        entry.made = true;
    }
}

// Stepping

bool Physics::LayersChanged() const {
    // One comparison settles the usual step; objects are walked only after the shared version has
    // moved. Noting the new version at once limits a change on objects without physics to a single
    // walk.
    if (_state->seenLayerVersion == SceneObject::LayerVersion()) return false;
    _state->seenLayerVersion = SceneObject::LayerVersion();
    for (const auto& [id, entry] : _state->colliders)
        if (entry.collider && entry.collider->Owner().Layer() != entry.box.layer) return true;
    for (const auto& [id, entry] : _state->bodies)
        if (entry.body && _world->HasActor(id) && entry.body->Owner().Layer() != _world->Settings(id).layer)
            return true;
    return false;
}

void Physics::SyncPoses() {
    auto& state = *_state;
    for (int id : state.bodyOrder) {
        auto& entry = state.bodies[id];
        if (!entry.body) continue;
        SceneObject& object = entry.body->Owner();
        if (object.PoseVersion() != entry.seenVersion) {
            const bool ownPosition = object.LocalPosition() != entry.localPosition;
            const bool ownRotation = object.LocalRotation() != entry.localRotation;
            // A pose that changed only through a parent leaves the speed alone; one written on the
            // object itself stops the body unless _keepVelocity was raised.
            const bool keep = !(ownPosition || ownRotation) || entry.body->_keepVelocity;
            const Freeze freeze = entry.body->Constraints();
            // These take the object's whole world pose. The mask test asks for all the position
            // bits, so a jointed body frozen on one axis alone still goes to the other branch.
            if (entry.body->IsKinematic() || !entry.jointed ||
                (unsigned(freeze) & unsigned(Freeze::Position)) == unsigned(Freeze::Position)) {
                _world->MoveTo(id, object.Position(), object.Rotation(), keep);
            } else if (ownPosition || ownRotation) {
                // A jointed body goes where its joint takes it, which gives it its parent's speed; script moves only
                // what it wrote, and not by the parent's motion.
                _world->MoveTo(id, ownPosition ? object.Position() : _world->Position(id),
                               ownRotation ? object.Rotation() : _world->Rotation(id), keep);
            }
            // Noted even when a jointed body was left where it stands: the parent's motion is then
            // dealt with, and ReadBack puts the object at the body's pose.
            entry.seenVersion = object.PoseVersion();
            entry.localPosition = object.LocalPosition();
            entry.localRotation = object.LocalRotation();
        }
        // The wish to keep the speed lasts for one sync, whether or not there was a move to use
        // it.
        entry.body->_keepVelocity = false;
        bool reshaped = false;
        for (std::size_t i = 0; i < entry.colliders.size(); i++) {
            auto& member = state.colliders[entry.colliders[i]];
            // A box on the body's own object keeps its place in the body's space when that object
            // moves.
            if (!member.collider || &member.collider->Owner() == &object) continue;
            if (member.collider->Owner().PoseVersion() == member.seenVersion) continue;
            member.seenVersion = member.collider->Owner().PoseVersion();
            const PhysicsBox box = BodyBox(*member.collider, object);
            // When body and box moved together the result can be the same as before, and the
            // rebuild is spared.
            if (Same(box, member.box)) continue;
            member.box = box;
            entry.boxes[i] = box;
            reshaped = true;
        }
        // One call for all shifted boxes, as each call makes the Bullet object anew.
        if (reshaped) _world->SetBoxes(id, entry.boxes);
    }
    for (auto& [id, entry] : state.colliders) {
        if (!entry.collider || entry.body) continue;
        SceneObject& object = entry.collider->Owner();
        if (object.PoseVersion() == entry.seenVersion) continue;
        entry.seenVersion = object.PoseVersion();
        _world->MoveTo(id, object.Position(), object.Rotation());
        // A pose change may bring a new scale, which alters the box itself.
        const PhysicsBox box = LooseBox(*entry.collider);
        if (!Same(box, entry.box)) {
            entry.box = box;
            _world->SetBoxes(id, std::span(&box, 1));
        }
    }
}

void Physics::ReadBack() {
    auto& state = *_state;
    for (int id : state.bodyOrder) {
        auto& entry = state.bodies[id];
        // A body frozen on every axis only goes where its object is carried.
        if (!entry.body || entry.body->IsKinematic() || entry.body->Constraints() == Freeze::All) continue;
        SceneObject& object = entry.body->Owner();
        const Vec3 position = _world->Position(id);
        const Quat rotation = _world->Rotation(id);
        if (rotation != object.Rotation()) object.SetRotation(rotation);
        if (position != object.Position()) object.SetPosition(position);
        // The poses written here must not pass for script's at the next SyncPoses, which would see
        // a changed local pose and stop the body.
        entry.seenVersion = object.PoseVersion();
        entry.localPosition = object.LocalPosition();
        entry.localRotation = object.LocalRotation();
    }
}

void Physics::Simulate(float step) {
    if (_state->dirty || LayersChanged()) Rebuild();
    SyncPoses();
    _world->Step(step);
    ReadBack();
    // Comes after ReadBack, so callbacks find the objects where the step left them.
    Deliver(_world->TakeEvents());
}

// Delivery

void Physics::Collect(const PhysicsEvent& event, int skipBox) {
    auto& state = *_state;
    auto a = state.colliders.find(event.boxA);
    auto b = state.colliders.find(event.boxB);
    if (a == state.colliders.end() || b == state.colliders.end()) return;
    const bool enter = event.kind == PhysicsEvent::Kind::ContactEnter || event.kind == PhysicsEvent::Kind::TriggerEnter;
    // Builds one side's view and is called twice with the roles swapped. The event's normal points
    // from box B to box A, so it fits A's view as it is and is turned round for B.
    auto side = [&](const State::ColliderEntry& own, const State::ColliderEntry& other, Vec3 normal) {
        if (!own.collider || !other.collider || own.collider->GetInstanceID() == skipBox) return;
        Contact contact;
        contact.collider = other.collider;
        contact.rigidbody = other.body;
        contact.other = other.body ? Ref(other.body->Owner()) : Ref(other.collider->Owner());
        contact.thisCollider = own.collider;
        contact.point = event.point;
        contact.normal = normal;
        // An event impulse of 6 along (0, 1, 0) reaches A as (0, 6, 0) and B as (0, -6, 0).
        contact.impulse = enter ? normal * event.impulse : Vec3(0);
        SceneObject& owner = own.collider->Owner();
        state.queue.push_back({owner, other.collider, event.kind, contact});
        // A body hears what its solid boxes touch, wherever below it they sit; its triggers speak only for themselves.
        if (own.body && &own.body->Owner() != &owner)
            state.queue.push_back({own.body->Owner(), other.collider, event.kind, contact});
    };
    side(a->second, b->second, event.normal);
    side(b->second, a->second, -event.normal);
}

// Queues the events and sends the whole queue, unless a delivery is already running further up the
// stack. A callback that removes a collider comes back in here through Remove, and the outer loop
// then sends its exits.
void Physics::Deliver(const std::vector<PhysicsEvent>& events, int skipBox) {
    auto& state = *_state;
    for (const auto& event : events) Collect(event, skipBox);
    if (state.delivering) return;
    state.delivering = true;
    // Callbacks may add exits of what they deactivate; those go out in the same pass.
    for (std::size_t i = 0; i < state.queue.size(); i++) {
        // A copy, because a callback may append to the queue and make the vector move its storage.
        const State::Delivery delivery = state.queue[i];
        SceneObject* receiver = delivery.receiver.Get();
        Collider* other = delivery.other.Get();
        // An earlier callback may have destroyed either end, and then the delivery is dropped.
        if (!receiver || !other) continue;
        switch (delivery.kind) {
            case PhysicsEvent::Kind::ContactEnter:
                receiver->Notify([&](Component& each) { each.OnContactEnter(delivery.contact); });
                break;
            case PhysicsEvent::Kind::ContactExit:
                receiver->Notify([&](Component& each) { each.OnContactExit(delivery.contact); });
                break;
            case PhysicsEvent::Kind::TriggerEnter:
                receiver->Notify([&](Component& each) { each.OnTriggerEnter(*other); });
                break;
            case PhysicsEvent::Kind::TriggerExit:
                receiver->Notify([&](Component& each) { each.OnTriggerExit(*other); });
                break;
        }
    }
    state.queue.clear();
    state.delivering = false;
}

void Physics::Remove(Collider& collider) {
    auto& state = *_state;
    const int id = collider.GetInstanceID();
    auto found = state.colliders.find(id);
    if (found == state.colliders.end()) return;
    // The exits go out now, while both sides still exist, and only to the side that stays.
    Deliver(_world->EndPairs(id), id);
    const Ref<Rigidbody> body = found->second.body;
    state.colliders.erase(id);
    _world->RemoveActor(id);
    if (body) {
        auto owner = state.bodies.find(body.Id());
        // The body may have left before its collider, taking its entry and actor with it.
        if (owner != state.bodies.end()) {
            auto& entry = owner->second;
            for (std::size_t i = 0; i < entry.colliders.size(); i++)
                if (entry.colliders[i] == id) {
                    entry.colliders.erase(entry.colliders.begin() + std::ptrdiff_t(i));
                    entry.boxes.erase(entry.boxes.begin() + std::ptrdiff_t(i));
                    break;
                }
            // Done now, not at the next step, so that a ray cast in between does not hit the
            // removed box.
            if (_world->HasActor(body.Id())) _world->SetBoxes(body.Id(), entry.boxes);
        }
    }
    state.dirty = true;
}
