#pragma once

#include "common/events/disposable_action.h"
#include "engine/scene/component.h"

/// Tells whether the player can see its object: inside the camera's view and not hidden behind something of its
/// own layer.
class OnBecameVisibleHelper : public Component {
public:
    bool IsVisible() const;

    void OnCreate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    /// True when a camera starts drawing the object, false when it stops.
    Velmora::DisposableActions::DisposableAction<bool> VisibleChangedAction;

private:
    int _layerMask = 0;
};
