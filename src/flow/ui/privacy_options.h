#pragma once

#include "common/events/disposable_action.h"

namespace Game::UI {

/// What the privacy buttons need of the ad service's ad-free mode and of the consent manager.
class IPrivacyOptions {
public:
    virtual ~IPrivacyOptions() = default;
    virtual bool IsAdFree() const = 0;
    /// Raised when the ad-free mode turns on or off.
    virtual Velmora::DisposableActions::DisposableAction<>& AdFreeChanged() = 0;
    /// Whether this player needs the privacy-options button at all.
    virtual bool NeedShowCmpButton() = 0;
    /// Both open their form and return at once.
    virtual void ShowCmpFromSettings() = 0;
    virtual void ShowGdprWindowFromSettings() = 0;
};

}  // namespace Game::UI
