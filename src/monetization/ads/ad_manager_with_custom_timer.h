#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/reflect/describe.h"
#include "monetization/ads/ad_manager_base.h"

namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Factory {
class IObjectCreator;
}

namespace Velmora::Ads {

class IAdFreeMode;
class AdManagerRemoteFirebaseConfig;

/// The game's ad service. Interstitials are paced by gameplay time (`TimerManager`), not by the clock: one may show
/// only once the player has driven longer than the cooldown since the last completed ad. Every attempt and outcome
/// goes to ad analytics; the switches, the first-interstitial flag and the ads left unfinished are saved under
/// "AdManager". In the ad-free mode it shows nothing and answers with success.
class AdManagerWithCustomTimer final : public AdManagerBase {
public:
    class PersistentData : public PersistentDataBase {
    public:
        bool IsFirstInterstitial = true;

        BOOST_DESCRIBE_CLASS(PersistentData, (PersistentDataBase), (IsFirstInterstitial), (), ())
    };

    void Inject(Injector& inject) override;
    /// Keeps the adapter and forwards its revenue for the whole run.
    void Construct(IAdAdapter& adapter);
    /// Reads the settings and the record and applies the saved switches; done at once.
    Task<> Initialize() override;

    /// Ready at once in the ad-free mode, where nothing is shown.
    bool IsRewardedReady() const override;
    bool CanShowInterstitial() const override;
    /// This service paces by gameplay time and takes no time-based cooldowns: an `InvalidOperationException`.
    void SetInterstitialCooldowns(std::optional<float> afterInterstitial, std::optional<float> afterRewarded,
                                  std::optional<float> beforeFirst) override;
    void SetBannerEnabled(bool isEnabled, bool isForced) override;

    /// The gameplay seconds `AdTimer` must pass before the next interstitial.
    float InterstitialCooldown() const { return _nextInterstitialCooldown; }
    /// Whether the gameplay cooldown is over.
    bool IsGameplayCooldownFinished() const;
    /// A cooldown of its own for the interstitials after the first, which start-up then keeps; a negative value is
    /// ignored. The second value is not used.
    void SetInterstitialCooldowns(float interstitialCooldown, float interCooldownAfterRewarded);
    const PersistentData* Data() const { return _persistentData.get(); }
    /// The overlay of the rewarded ad that is opening, if any.
    Ref<SceneObject> RewardLoadingCanvas() const { return _rewardLoadingCanvas.Current(); }

private:
    bool IsInterstitialCoolingDown() const override { return !IsGameplayCooldownFinished(); }
    std::string_view SkippedResult() const override { return "canceled"; }
    std::optional<int> RewardLoadingCanvasOrder() const override;
    void Trace(std::string_view line) const override;
    void OnInterstitialWatched() override;
    void OnAdSucceeded() override;
    void SetNextInterstitialCooldown(float seconds);

    Configs::IConfigProvider* _configProvider = nullptr;
    Factory::IObjectCreator* _objectCreator = nullptr;
    IAdFreeMode* _adFreeMode = nullptr;
    AdManagerRemoteFirebaseConfig* _remoteConfig = nullptr;
    std::shared_ptr<PersistentData> _persistentData;

    float _nextInterstitialCooldown = 0;
    float _interstitialCooldown = 0;
    bool _hasCustomInterstitialCooldown = false;
};

}  // namespace Velmora::Ads
