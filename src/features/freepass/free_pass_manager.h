#pragma once

#include "common/events/disposable_action.h"

/// The free pass offer as the heads-up display sees it: whether it is open, and whether its window is still to be
/// shown once for this opening.
class IFreePassManager {
public:
    virtual ~IFreePassManager() = default;

    /// Raised when the offer opens.
    virtual Velmora::DisposableActions::DisposableAction<>& OnActivated() = 0;
    virtual bool IsActiveOffer() const = 0;
    virtual bool NeedShowActivationPopup() const = 0;
    virtual void MarkActivationPopupShown() = 0;
    /// For a window that a tutorial hid before the player saw it.
    virtual void RestoreActivationPopupFlag() = 0;
};
