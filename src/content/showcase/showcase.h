#pragma once

class Scene;

/// The test street that shows what the engine draws: a toy street, a sun with shadows, fog, a guide line, sprites,
/// particles, a car picture from a second camera, and a mirrored mode.
namespace Showcase {

struct Options {
    bool mirrored = false;
};

/// Registers the street as the first scene.
void Register(Options options);
void Build(Scene& scene, Options options);

}  // namespace Showcase
