#pragma once

#include <memory>
#include <string_view>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "features/freepass/free_pass_manager_config.h"

class IGarageManager;
namespace Controllers::Merge {
class IMergeManager;
}
class ILevelProgressManager;
namespace Analytics {
class AnalyticsManager;
}
namespace Velmora::Ads {
class IAdFreeMode;
}
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Rewards {
class IRewardManager;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::Time {
class ITimeManager;
}

/// The free pass offer: a ladder of rewards, open for a while, whose steps the player takes one after another.
class IFreePassManager {
public:
    virtual ~IFreePassManager() = default;

    virtual Velmora::DisposableActions::DisposableAction<>& OnActivated() = 0;
    virtual Velmora::DisposableActions::DisposableAction<>& OnDeactivated() = 0;
    /// Every game-clock second, open or closed.
    virtual Velmora::DisposableActions::DisposableAction<>& OnChangeTime() = 0;
    virtual Velmora::DisposableActions::DisposableAction<>& OnChangeProgress() = 0;
    /// Gives the current step's reward and moves on to the next step.
    virtual void TakeReward() = 0;
    /// The steps taken in this opening, which is the index of the next one.
    virtual int GetCurrentProgress() const = 0;
    virtual bool IsActiveOffer() const = 0;
    /// The window is still to be shown once for this opening.
    virtual bool NeedShowActivationPopup() const = 0;
    virtual void MarkActivationPopupShown() = 0;
    /// For a window that a tutorial hid before the player saw it.
    virtual void RestoreActivationPopupFlag() = 0;
    /// Negative once the offer has run out.
    virtual TimeSpan GetRemainingActiveTime() const = 0;
    virtual TimeSpan GetRemainingCooldownTime() const = 0;
    /// The step as the player gets it: a reward that would be of no use is replaced.
    virtual FreePassRewardData GetRewardData(int index) const = 0;
};

/// Runs the free pass on the game clock. The offer opens from the configured level on, when the player has reached
/// a city further than where it last closed, or when its cooldown is over; in the ad-free mode only a new city
/// reopens a closed offer. It closes when its time is up or every step is taken. Saves under "FreePassManager".
class FreePassManager final : public Object, public IFreePassManager, public IInitializableAsync {
public:
    static constexpr std::string_view SaveKey = "FreePassManager";
    /// Where a step's rewards come from, and the group in which expanding rewards stage their items.
    static constexpr const char* RewardPlacement = "free_pass_reward";

    class PersistentData final : public Object {
    public:
        bool IsActive = false;
        int CurrentProgress = 0;
        DateTime LastActivateDateTime = DateTime::MinValue();
        /// The minimum while the offer has never closed.
        DateTime LastDeactivateDateTime = DateTime::MinValue();
        int LastDeactivateCityIndex = 0;
        bool NeedShowActivationPopup = false;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (IsActive, CurrentProgress, LastActivateDateTime, LastDeactivateDateTime,
                              LastDeactivateCityIndex, NeedShowActivationPopup),
                             (), ())
    };

    void Inject(Injector& inject) override;
    /// Takes the config and the record and checks the offer once at once, then every game-clock second.
    Task<> Initialize() override;

    Velmora::DisposableActions::DisposableAction<>& OnActivated() override { return _onActivated; }
    Velmora::DisposableActions::DisposableAction<>& OnDeactivated() override { return _onDeactivated; }
    Velmora::DisposableActions::DisposableAction<>& OnChangeTime() override { return _onChangeTime; }
    Velmora::DisposableActions::DisposableAction<>& OnChangeProgress() override { return _onChangeProgress; }
    /// Past the last step, or with the offer closed, nothing is given.
    void TakeReward() override;
    int GetCurrentProgress() const override;
    bool IsActiveOffer() const override;
    bool NeedShowActivationPopup() const override;
    void MarkActivationPopupShown() override;
    void RestoreActivationPopupFlag() override;
    TimeSpan GetRemainingActiveTime() const override;
    TimeSpan GetRemainingCooldownTime() const override;
    /// An index outside the ladder answers an empty step.
    FreePassRewardData GetRewardData(int index) const override;

private:
    void OnSecondTick();
    void Activate();
    void Deactivate();
    int CurrentCity() const;
    void SetDirty();

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Time::ITimeManager* _timeManager = nullptr;
    IGarageManager* _garageManager = nullptr;
    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
    Velmora::Rewards::IRewardManager* _rewardManager = nullptr;
    Analytics::AnalyticsManager* _analyticsManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    Velmora::Ads::IAdFreeMode* _adFreeMode = nullptr;
    const FreePassManagerConfig* _config = nullptr;
    std::shared_ptr<PersistentData> _data;
    Velmora::DisposableActions::DisposableAction<> _onActivated, _onDeactivated, _onChangeTime, _onChangeProgress;
    Velmora::DisposableActions::CompositeDisposable _subscriptions;
};
