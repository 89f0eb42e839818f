#pragma once

#include "common/events/disposable_action.h"

namespace Velmora::Ads {

/// The game without ads: while it is active, rewarded ads reward at once, interstitials are skipped, banners stay off
/// and the ad network is not started.
class IAdFreeMode {
public:
    virtual ~IAdFreeMode() = default;

    virtual bool IsActive() const = 0;
    /// Raised with the new value when the mode changes.
    virtual DisposableActions::DisposableAction<bool>& ActiveChangedAction() = 0;
    /// The mode has been active at some time, in this run or an earlier one.
    virtual bool WasEverActive() const = 0;
    /// The mode is not what it was when the last run ended, or it changed in this run.
    virtual bool ChangedThisRun() const = 0;
};

}  // namespace Velmora::Ads
