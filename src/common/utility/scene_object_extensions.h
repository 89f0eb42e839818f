#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"

/// Searches and settings over a scene object and what is below it.
namespace SceneObjectExtensions {

/// The object and every object below it, inactive ones too.
inline void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayerWithChildren(layer);
}

/// Whether the object's own active flag changed.
inline bool TrySetActive(SceneObject& object, bool value) {
    if (object.ActiveSelf() == value) return false;
    object.SetActive(value);
    return true;
}

/// The first `T` on the object or below it, inactive ones too, in hierarchy order, whose class name in lower case is
/// `name`; none when there is none.
template <class T>
Ref<T> GetChildComponentByName(const SceneObject& origin, std::string_view name) {
    for (Ref<T>& component : origin.GetAllInChildren<T>(Inactive::Include)) {
        std::string typeName(dynamic_cast<const Object&>(*component).GetType().ShortName());
        for (char& letter : typeName) letter = char(std::tolower(static_cast<unsigned char>(letter)));
        if (typeName == name) return component;
    }
    return nullptr;
}

/// The `T` of each direct child that has one, in order; grandchildren are not searched.
template <class T>
std::vector<Ref<T>> GetComponentsInClosestChildren(const SceneObject& origin) {
    std::vector<Ref<T>> found;
    for (SceneObject* child : origin.Children())
        if (Ref<T> component = child->Get<T>()) found.push_back(std::move(component));
    return found;
}

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    if (Ref<T> existing = object.Get<T>()) return *existing;
    return object.Add<T>();
}

/// On the object or its nearest ancestor that has one.
template <class T>
bool TryGetComponentInParent(const SceneObject& object, Ref<T>& result) {
    result = object.GetInParent<T>();
    return bool(result);
}

}  // namespace SceneObjectExtensions
