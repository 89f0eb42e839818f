#pragma once

class Scene;

/// The test street that shows what the engine does: a toy street under a sun with shadows and fog, a cab that the
/// finger drives along a bending route, cones and a bin that it nudges or sends flying, a walker who waves at it, bills
/// that fly into it and are counted, a car picture from a second camera, a mirrored mode, and the sounds of it all.
namespace Showcase {

struct Options {
    bool mirrored = false;
};

/// Registers the street as the first scene.
void Register(Options options);
void Build(Scene& scene, Options options);

}  // namespace Showcase
