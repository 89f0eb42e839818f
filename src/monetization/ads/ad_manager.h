#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/reflect/describe.h"
#include "framework/update/updatable.h"
#include "monetization/ads/ad_manager_base.h"

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Velmora::Ads {

class AdManagerConfig;

/// The ad library's own ad service, for games that pace interstitials by the clock: one may show once the cooldown
/// since start-up or since the last completed ad has run out in real time. The first cooldown can be protected, so
/// that restarting the game does not start it again: what is left of it is saved about once a second. The game binds
/// `AdManagerWithCustomTimer` instead; both keep their record under "AdManager".
class AdManager final : public AdManagerBase, public Dunmarrow::TimeManagement::ILateUpdatable {
public:
    class PersistentData : public PersistentDataBase {
    public:
        BOOST_DESCRIBE_CLASS(PersistentData, (PersistentDataBase), (), (), ())
    };

    ~AdManager() override;

    void Inject(Injector& inject) override;
    /// Reads the settings and the record, applies the saved switches and starts the first cooldown; done at once.
    Task<> Initialize() override;
    /// Keeps what is left of a protected first cooldown in the record.
    void OnLateUpdate() override;

    bool CanShowInterstitial() const override;
    /// Each value given replaces that cooldown for good: start-up keeps it. The running cooldown stays.
    void SetInterstitialCooldowns(std::optional<float> cooldownAfterInterstitial,
                                  std::optional<float> cooldownAfterRewarded,
                                  std::optional<float> cooldownBeforeFirst) override;

    bool IsFirstInterstitialCooldownProtected() const { return _isFirstInterstitialCooldownProtected; }
    const PersistentData* Data() const { return _persistentData.get(); }

private:
    bool IsInterstitialCoolingDown() const override;
    std::string_view SkippedResult() const override { return "cancelled"; }
    std::optional<int> RewardLoadingCanvasOrder() const override;
    void OnInterstitialWatched() override;
    /// A rewarded ad watched during the protected first cooldown does not use it up.
    void OnRewardedClosed(float rewardStart) override;
    void OnRewardedWatched() override;
    void CheckEnableProtectInterstitialCooldown();

    Configs::IConfigProvider* _configProvider = nullptr;
    AdManagerConfig* _config = nullptr;
    std::shared_ptr<PersistentData> _persistentData;

    float _interstitialCooldownBeforeFirst = 0;
    bool _hasCustomInterstitialCooldownBeforeFirst = false;
    bool _hasCustomInterstitialCooldownAfterInterstitial = false;
    bool _hasCustomInterstitialAfterRewardCooldown = false;
    bool _isFirstInterstitialCooldownProtected = false;
    bool _isLateUpdateEnabled = false;
    float _saveTimer = 0;
};

}  // namespace Velmora::Ads
