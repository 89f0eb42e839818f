#pragma once

#include "engine/core/object.h"
#include "features/freepass/free_pass_manager.h"

/// Stands in while the game has no free pass: the offer never opens, so its window is never due.
class PendingFreePassManager final : public Object, public IFreePassManager {
public:
    Velmora::DisposableActions::DisposableAction<>& OnActivated() override { return _onActivated; }
    bool IsActiveOffer() const override { return false; }
    bool NeedShowActivationPopup() const override { return false; }
    void MarkActivationPopupShown() override {}
    void RestoreActivationPopupFlag() override {}

private:
    Velmora::DisposableActions::DisposableAction<> _onActivated;
};
