#pragma once

#include <optional>
#include <string>

#include "common/events/composite_disposable.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"

namespace Velmora::Ads {
class IAdManager;
}
namespace Velmora::Analytics::AppsFlyer {
class CustomAppsFlyerAdapter;
}
namespace Game::RemoteConfig {
class IRemoteConfigFirebaseManager;
}

namespace Controllers {

class IAdsForOrganicUsersManager {
public:
    virtual ~IAdsForOrganicUsersManager() = default;
    /// False only once the organic-user rule has found ads off for organic players.
    virtual bool IsEnableAds() const = 0;
};

/// Switches interstitials and the banner off for players who came from no advertising campaign, when remote
/// configuration says so. It never switches them back on.
class AdsForOrganicUsersManager final : public Object, public IAdsForOrganicUsersManager, public IInitializableAsync {
public:
    void Inject(Injector& inject) override;
    /// From here on each conversion-data answer of the attribution adapter runs the rule.
    Task<> Initialize() override;
    void Dispose();

    bool IsEnableAds() const override { return _isEnableAds; }

    /// The rule, each time attribution reports conversion data: `mediaSource` is its "media_source" value, and
    /// `enableAdsForOrganicUsers` the remote switch "enable_ads_for_organic_users" (true by default).
    void HandleConversionDataSuccess(const std::optional<std::string>& mediaSource, bool enableAdsForOrganicUsers);

private:
    void OnConversionDataSuccess();

    Velmora::Ads::IAdManager* _adManager = nullptr;
    Velmora::Analytics::AppsFlyer::CustomAppsFlyerAdapter* _attribution = nullptr;
    Game::RemoteConfig::IRemoteConfigFirebaseManager* _remoteConfig = nullptr;
    bool _isEnableAds = true;
    Velmora::DisposableActions::CompositeDisposable _disposables;
};

}  // namespace Controllers
