#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Camera;
class Canvas;

/// The base of the canvases that stand in the 3-D world, over a car or a crossing, turned to face the camera.
class GameSpaceUI : public Component {
public:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    /// A world-space canvas; its object is turned.
    Ref<Canvas> _canvas;
    bool _isFollowCamera = true;

protected:
    Ref<Camera> _camera;

private:
    void FaceCamera();
};
