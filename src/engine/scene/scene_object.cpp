/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and where each stands.
 * Structural changes go through Adopt and Detach, after which RefreshActive recomputes activity
 * down the subtree and lets the affected components catch up. Poses are lazy: a write marks the
 * subtree stale, and the next read recomputes an object after its ancestors. The counters shared
 * by all objects let other systems notice changes without walking the tree.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scene.h"
#include "engine/world.h"

namespace {

int liveCount = 0;
// Shared by all objects, so a recomputed pose gets a new number rather than one counted per
// object. The first is 1; an object's 0 means its pose has not been computed yet.
std::uint32_t lastPoseVersion = 0;
std::uint64_t layerVersion = 0;
std::uint64_t structureVersion = 0;

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    liveCount++;
}

SceneObject::~SceneObject() {
    // Components go before children, each list from its end, so that a component outlives nothing it owns.
    while (!_components.empty()) _components.pop_back();
    while (!_children.empty()) _children.pop_back();
    liveCount--;
    structureVersion++;
}

int SceneObject::LiveCount() {
    return liveCount;
}

void SceneObject::SetLayer(int layer) {
    if (_layer == layer) return;
    _layer = layer;
    layerVersion++;
}

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (auto& child : _children) child->SetLayerWithChildren(layer);
}

std::uint64_t SceneObject::LayerVersion() {
    return layerVersion;
}

std::uint64_t SceneObject::StructureVersion() {
    return structureVersion;
}

void SceneObject::StructureChanged() {
    structureVersion++;
}

// Under an inactive parent this changes the object's own flag but wakes nothing; the flag takes
// effect once the parent becomes active.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    structureVersion++;
    RefreshActive();
}

void SceneObject::Destroy(float delaySeconds) {
    if (_topOf) throw InvalidOperationException("A scene's top cannot be destroyed; unload the scene.");
    if (Engine::Exists() && GetScene())
        World::Current().QueueDestroy(*this, delaySeconds);
    else
        _dying = true;
}

void SceneObject::KeepAcrossScenes() {
    if (!Engine::Exists()) throw InvalidOperationException("Only an object in a scene can be kept across scenes.");
    MoveUnder(World::Current().Kept()._top, Keep::WorldPose);
}

// Climbs to the root of the tree, where a scene's top carries the scene; a tree outside any scene
// ends in null.
Scene* SceneObject::GetScene() const {
    const SceneObject* object = this;
    while (object->_parent) object = object->_parent;
    return object->_topOf;
}

// Hierarchy

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    child->_layer = _layer;
    child->_localPosition = localPosition;
    // Adopted before activity is refreshed, because a new object starts inactive and SpreadActive
    // needs its parent to decide otherwise.
    SceneObject& added = Adopt(std::move(child));
    added.RefreshActive();
    return added;
}

Ref<SceneObject> SceneObject::Parent() const {
    // The hidden top is not shown to callers, so a root reports no parent.
    if (!_parent || _parent->_topOf) return nullptr;
    return _parent;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    if (parent) {
        MoveUnder(*parent, keep);
        return;
    }
    Scene* scene = GetScene();
    if (!scene) {
        if (!Engine::Exists()) throw InvalidOperationException(_name + " has no scene to be a root of.");
        // An object inside a tree that belongs to no scene becomes a root of the active one.
        scene = &World::Current().Active();
    }
    MoveUnder(scene->_top, keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    for (const SceneObject* object = this; object; object = object->_parent)
        if (object == &ancestorOrSelf) return true;
    return false;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw OutOfRangeException(fmt::format("{} has no child {}; it has {}.", _name, index, ChildCount()));
    return *_children[index];
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // This is the index after the move, since the object is taken out before it is put back: in A,
    // B, C, moving A to 2 leaves B, C and inserts at the end, giving B, C, A. An index of 99 there
    // also becomes 2, and -1 becomes 0.
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    structureVersion++;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const SceneObject* object = this;
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // For "Body/Door" the first round looks for "Body" and leaves "Door"; the second finds no
        // slash, takes the rest as the name and leaves nothing, which ends the loop.
        path = slash == path.npos ? std::string_view() : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : object->_children)
            if (child->_name == name) {
                // The first child of that name is final: if two are called "Body" and just the
                // second has a "Door", "Body/Door" finds nothing.
                next = child.get();
                break;
            }
        object = next;
    }
    // An empty path never leaves this object and gives null, not the object itself.
    return object == this ? nullptr : const_cast<SceneObject*>(object);
}

// Depth first: a match deep under the first child comes before a direct child of that name further
// along.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// Components

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    if (!component) throw ArgumentException("A null component cannot be added to " + _name + ".");
    Component& added = *component;
    // The concrete type is not known here, so its overrides cannot be checked as the template Add
    // does; the component is entered for all passes.
    Attach(std::move(component), Component::AllPasses);
    return added;
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned passes) {
    if (component->_owner) throw InvalidOperationException("A component belongs to one object only.");
    Component& added = *component;
    added._owner = this;
    added._passes = passes;
    _components.push_back(std::move(component));
    structureVersion++;
    // A dying component is not woken by Refresh, so one added to an object on its way out gets
    // neither OnCreate nor OnEnable.
    if (_dying) added._dying = true;
    const Scene* scene = GetScene();
    // In a loaded scene even an inactive object's component is injected at once. While the scene
    // is still being built this is skipped, and Refresh injects if nothing else has by then.
    if (scene && scene->IsLoaded() && !added._injected && Engine::Exists()) {
        added._injected = true;
        Log::Guarded([&] { Engine::Services().Inject(added); });
    }
    if (_activeInHierarchy) added.Refresh();
}

void SceneObject::Remove(Component& component) {
    if (component._owner != this) throw ArgumentException("The component is not on " + _name + ".");
    // Removing the same component twice in a frame queues it once.
    if (component._dying) return;
    if (Engine::Exists() && GetScene()) {
        component._dying = true;
        World::Current().QueueRemove(component);
    } else {
        // Outside a scene the component is freed right here, so the caller's reference is dead
        // when this returns.
        std::erase_if(_components, [&](const auto& each) { return each.get() == &component; });
        structureVersion++;
    }
}

Component* SceneObject::SearchHere(const Match& match) const {
    for (const auto& component : _components)
        if (match(*component)) return component.get();
    return nullptr;
}

// The starting object is searched whatever its state. With Skip, a child that is switched off
// hides its whole subtree; the test is on its own flag, so children can still be found below a
// starting object that is itself inactive.
Component* SceneObject::SearchDown(Inactive inactive, const Match& match) const {
    if (Component* found = SearchHere(match)) return found;
    for (const auto& child : _children)
        if (child->_activeSelf || inactive == Inactive::Include)
            if (Component* found = child->SearchDown(inactive, match)) return found;
    return nullptr;
}

// Unlike the search downwards, an ancestor that is switched off is passed over without ending the
// search, so those above it are still asked. The scene's hidden top is left out.
Component* SceneObject::SearchUp(Inactive inactive, const Match& match) const {
    if (Component* found = SearchHere(match)) return found;
    for (const SceneObject* object = _parent; object && !object->_topOf; object = object->_parent)
        if (object->_activeSelf || inactive == Inactive::Include)
            if (Component* found = object->SearchHere(match)) return found;
    return nullptr;
}

void SceneObject::Notify(const std::function<void(Component&)>& callback) {
    // Works from a copy, because a callback may add components and so reallocate the list; those
    // added meanwhile are not called. Activity is tested before each call, so a callback that
    // deactivates the object silences the components after it.
    std::vector<Ref<Component>> components;
    for (const auto& component : _components) components.emplace_back(component.get());
    for (const Ref<Component>& component : components)
        if (component && _activeInHierarchy) Log::Guarded([&] { callback(*component); });
}

// Hierarchy changes

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    // Leaves activity as it was: the caller must follow with RefreshActive, as AddChild and
    // MoveUnder do, once the child's pose is settled.
    child->_parent = this;
    if (_dying) child->MarkDying();
    child->InvalidatePose();
    _children.push_back(std::move(child));
    structureVersion++;
    return *_children.back();
}

void SceneObject::MarkDying() {
    // What joins an object that is being destroyed goes with it, without waking.
    _dying = true;
    for (const auto& component : _components) component->_dying = true;
    for (const auto& child : _children) child->MarkDying();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!_parent) return nullptr;
    auto& siblings = _parent->_children;
    auto at = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // The parent's list holds the owning pointer, so it is moved out before the entry is erased;
    // erasing first would destroy this object.
    std::unique_ptr<SceneObject> self = std::move(*at);
    siblings.erase(at);
    _parent = nullptr;
    structureVersion++;
    return self;
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    if (_topOf) throw InvalidOperationException("A scene's top cannot be moved.");
    // IsWithin counts the object itself, so this refuses both a move under itself and one under a
    // descendant, either of which would make a cycle.
    if (parent.IsWithin(*this))
        throw InvalidOperationException(fmt::format("{} cannot be moved under itself or one of its children.", _name));
    // Staying under the same parent keeps the place among the siblings.
    if (_parent == &parent) return;
    // Read while the old parent is still attached: after the move the same calls would answer for
    // the new one.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    std::unique_ptr<SceneObject> self = _parent ? Detach() : nullptr;
    // Without a parent there is no list to take the owning pointer from, so the object cannot be
    // handed over. Nothing has been changed at this point.
    if (!self)
        throw InvalidOperationException(_name + " is owned outside any hierarchy; build it into one with a template.");
    parent.Adopt(std::move(self));
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = parent.WorldScale();
        // Divides axis by axis: a world scale of 6 under a parent scaled by 2 becomes a local 3.
        // Under a parent scaled to 0 no local value can restore it, so the world scale is kept as
        // the local one instead of dividing by zero.
        _localScale = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                       parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                       parentScale.z != 0 ? scale.z / parentScale.z : scale.z};
        _localRotation = glm::normalize(glm::inverse(parent.Rotation()) * rotation);
        _localPosition = parent.ToLocal(position);
        InvalidatePose();
    }
    // A move between two active parents changes no activity, so components get neither OnDisable
    // nor OnEnable.
    RefreshActive();
}

// Works in two steps: flags are settled through the whole subtree first, and callbacks run after.
// A callback therefore sees neighbours in their new state, and may change the hierarchy without
// upsetting the walk. Refresh reads the state at the time of its call, so a component whose object
// was switched again by an earlier callback follows the latest state.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) {
        // Routines end before OnDisable runs. Disabling just the component does not come through
        // here, which is why its routines go on.
        if (!component->_owner->_activeInHierarchy) component->StopAllRoutines();
        component->Refresh();
    }
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // A top follows its own flag alone, and this is how a whole scene wakes. An object with
    // neither a parent nor a scene counts as inactive, so what a template builds stays asleep
    // until it is adopted into an active tree.
    const bool active = _topOf ? _activeSelf : _parent && _parent->_activeInHierarchy && _activeSelf;
    const bool changed = active != _activeInHierarchy;
    _activeInHierarchy = active;
    if (changed)
        for (const auto& component : _components) affected.push_back(component.get());
    // Children whose own flag is off stay inactive either way, but their state is recomputed from here on.
    for (const auto& child : _children) child->SpreadActive(affected);
}

// Pose

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    InvalidatePose();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    // Normalized on each write, so that rounding errors do not pile up over repeated turns.
    _localRotation = glm::normalize(rotation);
    InvalidatePose();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    InvalidatePose();
    return *this;
}

Quat SceneObject::Rotation() const {
    UpdatePose();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    Vec3 scale = _localScale;
    // Reads local scales directly and so needs no pose update; rotations between the levels are
    // not taken into account.
    for (const SceneObject* object = _parent; object; object = object->_parent) scale *= object->_localScale;
    return scale;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    return SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point) {
    const Vec3 direction = point - Position();
    // A point at the object's own position gives no direction, and the rotation stays as it is.
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction));
}

const Mat4& SceneObject::WorldMatrix() const {
    UpdatePose();
    return _worldMatrix;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // The matrix is inverted on each call; to convert many points, invert WorldMatrix once and
    // reuse it.
    return Vec3(glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1));
}

std::uint32_t SceneObject::PoseVersion() const {
    // The number advances when a stale pose is recomputed, not when it is written, so it must be
    // brought up to date before it is compared. Several writes between two reads count as one
    // change.
    UpdatePose();
    return _poseVersion;
}

void SceneObject::InvalidatePose() {
    // A stale object's whole subtree is stale already: an object is only brought up to date after its parent.
    if (_poseStale) return;
    _poseStale = true;
    for (const auto& child : _children) child->InvalidatePose();
}

void SceneObject::UpdatePose() const {
    if (!_poseStale) return;
    // Translation, rotation and scale put straight into their columns: the same matrix as their product.
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    // With no rotation, a scale of (2, 1, 1) and a position of (5, 0, 0), the local point (1, 0,
    // 0) lands on (7, 0, 0).
    const Mat4 local(Vec4(turn[0] * _localScale.x, 0), Vec4(turn[1] * _localScale.y, 0),
                     Vec4(turn[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    if (_parent) {
        // Asking the parent for its matrix updates it first if it is stale, and so on up to the
        // root. InvalidatePose relies on this order when it stops at an object that is already
        // stale.
        _worldMatrix = _parent->WorldMatrix() * local;
        // Kept as a quaternion of its own, because the matrix has the scales mixed into its
        // columns.
        _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
    } else {
        _worldMatrix = local;
        _worldRotation = _localRotation;
    }
    _poseVersion = ++lastPoseVersion;
    _poseStale = false;
}
