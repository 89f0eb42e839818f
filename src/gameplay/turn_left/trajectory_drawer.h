#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class LineRenderer;
class Path;
class SpriteRenderer;

/// The line painted along the first car's way across the crossing, with an arrow where it ends; it fades once the
/// player has seen it.
class TrajectoryDrawer : public Component {
public:
    static constexpr float IterationStep = 0.02f;
    /// Above the road, so that the line never fights with the asphalt.
    static constexpr float Height = 0.01f;

    /// Once: after `_fadeOutDelay` the line and the arrow fade over `_fadeOutDuration`.
    void FadeOut();
    /// Lays the line along the route up to `_length` and puts the arrow at its end.
    void Rebuild();

    void OnCreate() override;

    Ref<Path> route;
    Ref<LineRenderer> line;
    /// Placed at the end of the line, facing along the route.
    Ref<SceneObject> arrow;
    /// The arrow's picture, which fades with the line.
    Ref<SpriteRenderer> arrowPicture;
    /// Along the route, in route units.
    float _length = 10;
    float _fadeOutDelay = 1.5f;
    float _fadeOutDuration = 1;

private:
    bool _fadeOut = false;
};
