#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

/// The flag banner of a check point the car passes through; it spins when the car reaches it.
class CheckPointInGameView : public Component {
public:
    /// The view shows only when not `isCorner` (an armed stop shows no banner); a passed one stands at its final angle.
    void Initialize(bool passed, bool isCorner);
    void OnReached();

    void OnCreate() override;
    void OnDestroy() override;

    // Set by the point's template.
    Ref<SceneObject> _banner, _stand;
    int _turnarounds = 2;
    /// In degrees, beyond a full turn: `_turnarounds` × 360 + 180.
    float _turnaroundAngle = 0;
    SharedMaterial _markerMaterial, _passedMarkerMaterial;

private:
    /// Right way round in a mirrored picture.
    void FaceMirror(bool mirrored);

    Velmora::DisposableActions::CompositeDisposable _disposable;
};
