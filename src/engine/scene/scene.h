#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// Root objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _top.Name(); }
    /// False while its builder is running.
    bool IsLoaded() const { return _top.ActiveInHierarchy(); }

    SceneObject& Add(std::string name, Vec3 position = {}) { return _top.AddChild(std::move(name), position); }
    /// Makes `object` a root of this scene, where it stands.
    void Take(SceneObject& object) { object.MoveUnder(_top, Keep::WorldPose); }
    std::vector<SceneObject*> Roots() const { return _top.Children(); }

private:
    friend class SceneObject;
    friend class World;

    SceneObject _top;
};
