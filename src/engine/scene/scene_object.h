#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Scene;

/// Whether a search looks at objects that are inactive. It always looks at the object it starts from.
enum class Inactive { Skip, Include };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask(0);
constexpr LayerMask MaskOf(int layer) {
    return LayerMask(1) << layer;
}

/// A node of a scene: a name, a pose, and the children and components that it owns. Memory is only freed at a frame's
/// end, so a reference is good for the rest of the frame; keep a `Ref` for longer.
class SceneObject final : public Object {
public:
    /// An object outside any scene, as templates build them. `Scenes::NewObject` makes one in a scene.
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// How many exist; for finding leaks.
    static int LiveCount();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);
    /// Changes whenever any object's layer has been changed, so that a system that files objects by layer need not
    /// look at each of them every step.
    static std::uint64_t LayerVersion();
    /// Changes whenever any object joins, leaves or moves in a hierarchy, is switched on or off, or gains, loses,
    /// enables or disables a component, so that a system that walks trees can keep its walk while nothing of that
    /// changes.
    static std::uint64_t StructureVersion();
    /// Marks a change of that kind.
    static void StructureChanged();

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// At the end of this frame, or of the first one after `delaySeconds` of scaled time.
    void Destroy(float delaySeconds = 0);
    /// Makes this a root object that no scene load unloads.
    void KeepAcrossScenes();
    /// Null while a template is building the object.
    Scene* GetScene() const;

    // Hierarchy

    /// The child starts on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    Ref<SceneObject> Parent() const;
    /// No parent makes it a root of its scene.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const SceneObject& ancestorOrSelf) const;
    int ChildCount() const { return int(_children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    /// A copy, so the hierarchy may change during a loop over it.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// A direct child by name, or a deeper one by a path such as "Body/Door"; inactive ones too.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name at any depth below this one; inactive ones too.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    // Components

    /// In a scene the component is injected and, on an active object, gets `OnCreate` and `OnEnable` before this
    /// returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::PassesOf<T>());
        return added;
    }
    Component& Add(std::unique_ptr<Component> component);
    /// Destroys the component at the frame's end.
    void Remove(Component& component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// On this object or below it, parents first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(SearchDown(inactive, [](Component& each) { return dynamic_cast<T*>(&each); }));
    }
    /// On this object or above it, nearest first.
    template <class T>
    Ref<T> GetInParent(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(SearchUp(inactive, [](Component& each) { return dynamic_cast<T*>(&each); }));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        SearchHere(Collector(all));
        return all;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        SearchDown(inactive, Collector(all));
        return all;
    }

    /// Calls `callback` on each component of this object while the object is active, logging exceptions.
    void Notify(const std::function<void(Component&)>& callback);

    // Pose

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ::EulerAngles(Rotation()); }
    /// The product of the local scales up the hierarchy, signs included.
    Vec3 WorldScale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
    void LookAt(Vec3 point);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever this object's or an ancestor's pose has been written.
    std::uint32_t PoseVersion() const;

private:
    friend class Scene;
    friend class World;

    using Match = std::function<bool(Component&)>;

    template <class T>
    static Match Collector(std::vector<Ref<T>>& all) {
        return [&all](Component& each) {
            if (auto* match = dynamic_cast<T*>(&each)) all.emplace_back(match);
            return false;
        };
    }

    Component* SearchHere(const Match& match) const;
    Component* SearchDown(Inactive inactive, const Match& match) const;
    Component* SearchUp(Inactive inactive, const Match& match) const;

    void Attach(std::unique_ptr<Component> component, unsigned passes);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void MarkDying();
    void MoveUnder(SceneObject& parent, Keep keep);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void InvalidatePose();
    void UpdatePose() const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;

    /// A root's parent is its scene's hidden top object, the only one with `_topOf` set.
    SceneObject* _parent = nullptr;
    Scene* _topOf = nullptr;
    /// Beside the children and the layer: a moved object marks its whole subtree, and the renderer asks every
    /// moving object for its layer and pose version each frame; neither reads much else.
    mutable bool _poseStale = true;
    mutable std::uint32_t _poseVersion = 0;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = NoRotation;
};
