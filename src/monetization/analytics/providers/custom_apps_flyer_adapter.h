#pragma once

#include <functional>

#include "monetization/analytics/providers/apps_flyer_adapter.h"

namespace Velmora::Ads {
class IAdFreeMode;
}

namespace Velmora::Analytics::AppsFlyer {

/// The game's attribution adapter: the same as the library's, but silent while the game is ad-free.
class CustomAppsFlyerAdapter final : public AppsFlyerAdapter {
public:
    /// The ad-free mode, when one is bound, tells whether to stay silent.
    void Inject(Injector& inject) override;
    /// Tells whether the ad-free mode is active instead; without either the game is never ad-free.
    void WatchAdFreeMode(std::function<bool()> isActive) { _isAdFree = std::move(isActive); }

protected:
    bool IsSilenced() const override;

private:
    std::function<bool()> _isAdFree;
    Velmora::Ads::IAdFreeMode* _adFreeMode = nullptr;
};

}  // namespace Velmora::Analytics::AppsFlyer
