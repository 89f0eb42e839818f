#pragma once

#include <memory>
#include <set>
#include <string>

#include "common/events/composite_disposable.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "monetization/analytics/analytics_interfaces.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::Ads {
class IAdManager;
}

namespace Velmora::Analytics::AppLovin {

/// The lifecycle and monetisation events that the ad-mediation SDK tracks itself.
class IAppLovinAnalytics {
public:
    virtual ~IAppLovinAnalytics() = default;

    /// Once per placement until it is cleared; an empty placement every time.
    virtual void RewardedAdOpportunity(const std::string& placement) = 0;
    /// An empty placement forgets them all.
    virtual void ClearRewardedOpportunities(const std::string& placement) = 0;
    virtual void AdView() = 0;
    virtual void AdClicked() = 0;
    virtual void LevelStart(const std::string& levelNumber) = 0;
    virtual void LevelComplete(const std::string& levelNumber) = 0;
    /// With `addPendingValues` the amount only waits for the next report, which then carries it and every report
    /// after it too.
    virtual void ResourceTransaction(int transactionAmount, bool addPendingValues) = 0;
    virtual void TutorialComplete() = 0;
    virtual void EnergyDepleted() = 0;
    virtual void GameShopEnter() = 0;
    virtual void Login() = 0;
    virtual void AppOpen() = 0;
    virtual void RemoveUserData() = 0;
    virtual void EnableUserData() = 0;
    virtual void ForceReportEvents() = 0;
};

/// Reports its own vocabulary of events to the ad-mediation SDK's event tracking, as text parameters. As an analytics
/// adapter it hears every fanned-out event and sends none of them. It remembers whether a full-screen ad was open, so
/// that a run that ended during an ad reports the view at the next start.
class AppLovinAnalyticsAdapter final : public Object,
                                       public IAppLovinAnalytics,
                                       public IAnalyticsAdapter,
                                       public IInitializableAsync {
public:
    static constexpr std::string_view SAVE_KEY = "AppLovinAnalyticsAdapter";

    class PersistentData : public Object {
    public:
        bool IsAdShow = false;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (IsAdShow), (), ())
    };

    /// Leaves the ad service's readiness events, which may outlive this adapter.
    ~AppLovinAnalyticsAdapter() override;

    void Inject(Injector& inject) override;
    /// Reports the app's opening, and the ad left open by the last run; done at once.
    Task<> Initialize() override;
    bool IsInitialized() const override;
    /// Only the adapter's own events reach the SDK.
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                     const AnalyticsParameters& generalParameters) override;

    void RewardedAdOpportunity(const std::string& placement) override;
    void ClearRewardedOpportunities(const std::string& placement) override;
    void AdView() override;
    void AdClicked() override;
    void LevelStart(const std::string& levelNumber) override;
    void LevelComplete(const std::string& levelNumber) override;
    void ResourceTransaction(int transactionAmount, bool addPendingValues) override;
    void TutorialComplete() override;
    void EnergyDepleted() override;
    void GameShopEnter() override;
    void Login() override;
    void AppOpen() override;
    void RemoveUserData() override {}
    void EnableUserData() override {}
    void ForceReportEvents() override {}

private:
    void HandleIsReadyStateChanged();
    void Report(const std::string& name, AnalyticsParameters parameters = {});

    SaveProgress::IProgressManager* _progressManager = nullptr;
    Ads::IAdManager* _adManager = nullptr;
    std::shared_ptr<PersistentData> _persistentData;
    DisposableActions::CompositeDisposable _subscriptions;
    bool _isInternalReport = false;
    std::set<std::string> _reportedRewardedOpportunities;
    int _resourceTransactionPendingAmount = 0;
};

}  // namespace Velmora::Analytics::AppLovin
