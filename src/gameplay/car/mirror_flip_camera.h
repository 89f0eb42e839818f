#pragma once

#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Camera;

/// Shows the whole picture mirrored left to right: the road layouts are built for driving on the left, and a
/// right-driving city is the same road seen in a mirror.
class MirrorFlipCamera : public Component {
public:
    /// The live instance, else the first in the scene, else a new one.
    static Ref<MirrorFlipCamera> Instance();

    bool FlipHorizontal() const { return _flipHorizontal; }
    /// Stores the value and fires `OnFlipped`.
    void SetFlipHorizontal(bool flip);

    Ref<Camera> camera;
    /// The level builder sets `_flipHorizontal` itself and fires this.
    Velmora::DisposableActions::DisposableAction<> OnFlipped;
    bool _flipHorizontal = false;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    static inline Ref<MirrorFlipCamera> _instance;
};
