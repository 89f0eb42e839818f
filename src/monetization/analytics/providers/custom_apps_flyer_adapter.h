#pragma once

#include <functional>

#include "monetization/analytics/providers/apps_flyer_adapter.h"

namespace Velmora::Analytics::AppsFlyer {

/// The game's attribution adapter: the same as the library's, but silent while the game is ad-free.
class CustomAppsFlyerAdapter final : public AppsFlyerAdapter {
public:
    /// Tells whether the ad-free mode is active; without one the game is never ad-free.
    void WatchAdFreeMode(std::function<bool()> isActive) { _isAdFree = std::move(isActive); }

protected:
    bool IsSilenced() const override { return _isAdFree && _isAdFree(); }

private:
    std::function<bool()> _isAdFree;
};

}  // namespace Velmora::Analytics::AppsFlyer
