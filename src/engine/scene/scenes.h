#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

enum class LoadMode { Replace, Additive };

/// A scene on its way in. It is ready a frame after the request and enters at a frame's end, once activation is
/// allowed.
struct SceneLoad {
    bool allowActivation = true;
    /// 0, then 0.9 until the scene has entered, then 1.
    float progress = 0;

    bool IsDone() const { return progress >= 1; }
};

/// The scenes that the game has and those that are loaded.
namespace Scenes {

using Builder = std::function<void(Scene&)>;

/// Into the running engine; the build index is the order of these calls. A name registered again keeps its index and
/// takes the new builder.
void Register(std::string name, Builder builder);

/// Loads enter in the order they were asked for. Throws for a scene that is not registered.
std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneLoad> Load(int buildIndex, LoadMode mode = LoadMode::Replace);

/// An empty scene beside the loaded ones.
Scene& Create(std::string name);
/// At the frame's end.
void Unload(Scene& scene);

/// Where new root objects go.
Scene& Active();
void SetActive(Scene& scene);
/// A loaded scene by name.
Ref<Scene> Find(std::string_view name);

/// Runs `hook` once the first scene is awake and before any `OnStart` in it; at once if that is past.
void AfterFirstLoad(std::function<void()> hook);

/// A new root object of the active scene.
SceneObject& NewObject(std::string name);
/// The roots of all loaded scenes, those kept across loads last.
std::vector<SceneObject*> Roots();
/// The first active object of that name or tag.
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (SceneObject* root : Roots())
        if (root->ActiveSelf() || inactive == Inactive::Include)
            if (Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (SceneObject* root : Roots())
        if (root->ActiveSelf() || inactive == Inactive::Include)
            for (Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(std::move(found));
    return all;
}

}  // namespace Scenes
