#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Path;

/// The note a segment keeps of a lane it set up: the path, the spawner that feeds it and the destroyer that parks
/// what reaches its end. The game reads none of it while it runs; it says how the segment was put together.
class PositionSpawnerAndDestroyer : public Component {
public:
    Ref<Path> path;
    Ref<SceneObject> spawner;
    Ref<SceneObject> destroyer;
    /// The lane runs against its path: things enter at its last point and leave at its first.
    bool reverse = false;
};
