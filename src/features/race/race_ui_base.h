#pragma once

#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CanvasGroup;

/// The base of the race's three panels: a canvas group that shows and hides the panel and lets touches through
/// while it is hidden.
class RaceUiBase : public Component {
public:
    /// The type of the panels' outgoing callbacks.
    using ClickAction = Velmora::DisposableActions::DisposableAction<>;

    Ref<CanvasGroup> canvasGroup;
    Velmora::DisposableActions::DisposableAction<> OnOpened, OnClosed;

    void OnCreate() override;
    virtual void OnOpen();
    virtual void OnClose();
    bool IsOpened() const;
};
