#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Mirrors its object's scale in a mirrored picture, so that the object itself reads the right way round there.
class ChangeScaleToMirrorFlipCamera : public Component {
public:
    /// The object is authored for the mirrored picture: its own scale shows while mirrored.
    bool isInverted = false;

    void OnCreate() override;
    void OnDestroy() override;

private:
    Vec3 _scaleOriginal{1};
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
