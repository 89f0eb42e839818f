#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class GenerateLine;
class Path;

/// Marks a follow path of a segment, with its guide line and the point where the route stops on it.
class PathID : public Component {
public:
    /// Draws the guide line; with `firstHalf` only up to `PickOrDropPoint`.
    void GenerateHalfLine(bool firstHalf);
    void GenerateHalfLineEditor() { GenerateHalfLine(true); }

    /// The segment's index in the level.
    int id = 0;
    Ref<GenerateLine> Line;
    /// Where the route stops on this path, or none.
    Ref<SceneObject> PickOrDropPoint;
};

/// A segment's follow path: the curve and its marker, on the same object.
struct PathInfo {
    Ref<Path> beizerPath;
    Ref<PathID> pathID;
};
