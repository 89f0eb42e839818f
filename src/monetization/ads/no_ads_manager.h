#pragma once

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"

namespace Controllers {
class IAdsForOrganicUsersManager;
}

namespace Velmora::Ads {

class IAdFreeMode;
class IAdManager;

/// Sets the banner and interstitial switches once at start-up: on unless the game is ad-free or ads are off for
/// organic players.
class NoAdsManager final : public Object, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    Task<> Initialize() override;

    void UpdateAdSwitches();

private:
    IAdManager* _adManager = nullptr;
    IAdFreeMode* _adFreeMode = nullptr;
    Controllers::IAdsForOrganicUsersManager* _adsForOrganicUsers = nullptr;
};

}  // namespace Velmora::Ads
