#pragma once

class Container;
class SceneObject;

namespace Scripts::Initialization {

/// Registers every long-lived service of the game with the container, in a fixed order, before the first scene
/// starts. It makes none of them: the container does on first request, and the start-up list starts those with
/// start-up work. The save and sign-in services are bound by their own start-up entries instead.
class ProjectInstaller {
public:
    /// `root` is kept across scenes: the services that live on scene objects are made under it.
    static void InstallBindings(Container& container, SceneObject& root);
};

}  // namespace Scripts::Initialization
