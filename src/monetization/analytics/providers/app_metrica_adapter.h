#pragma once

#include <deque>
#include <memory>
#include <string>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "monetization/analytics/analytics_interfaces.h"
#include "services/app/app_event_listener.h"

class IApplicationIdentityManager;
class IAppCallbacksProvider;
class IEventAnalyticsSdk;

namespace Velmora::Configs {
class IConfigProvider;
}

namespace Velmora::Analytics::AppMetrica {

class AppMetricaConfig;

/// Delivers analytics events to the event-analytics SDK as a name and a JSON text, with the general parameters merged
/// in. While the SDK is not yet activated, events wait in a queue that keeps their order; whenever the SDK is active
/// and no drain runs, the queue drains, one event a frame. The SDK session pauses and resumes with the application.
class AppMetricaAdapter final : public Object,
                                public IAnalyticsAdapter,
                                public IInitializableAsync,
                                public IAppPauseListener,
                                public IAppUnpauseListener,
                                public ITickable {
public:
    AppMetricaAdapter();
    ~AppMetricaAdapter() override;

    void Inject(Injector& inject) override;

    /// Activates the SDK; the rest of the activation follows in the next frame.
    Task<> Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    /// Dropped before `Initialize`.
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                     const AnalyticsParameters& generalParameters) override;
    /// User attributes for the player's profile, queued like events while the SDK is not activated.
    void ReportUserProfile(const AnalyticsParameters& attributes);

    void OnPause() override;
    void OnUnpause() override;
    /// Once the activation has completed, starts a drain when the SDK is active, a queue holds something and no drain
    /// of it runs.
    void Tick() override;

    /// Raised once the activation has completed.
    Velmora::DisposableActions::DisposableAction<>& OnCompleteInit() { return _onCompleteInit; }
    /// The SDK's id of this device; empty without the SDK.
    static std::string GetUserId();

private:
    struct BufDataEvent {
        std::string Name;
        AnalyticsParameters Parameters;
    };

    Task<> CompleteActivation();
    Task<> SendBufEvent();
    Task<> SendBufAttributes();
    void Send(IEventAnalyticsSdk& sdk, const std::string& name, const AnalyticsParameters& merged);
    static void UpdateProfile(IEventAnalyticsSdk& sdk, const AnalyticsParameters& attributes);
    void HandleLog(LogLevel level, std::string_view condition);
    bool IsForced(const std::string& name) const;
    static bool SdkIsActivated();

    Velmora::DisposableActions::DisposableAction<> _onCompleteInit;
    bool _isInitialized = false;
    /// The session has resumed and the first drains have been started.
    bool _activationCompleted = false;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    IApplicationIdentityManager* _applicationIdentityManager = nullptr;
    IAppCallbacksProvider* _appCallbacksProvider = nullptr;
    AppMetricaConfig* _config = nullptr;
    std::unique_ptr<std::deque<BufDataEvent>> _bufDataEvents;
    std::unique_ptr<std::deque<AnalyticsParameters>> _bufAttributes;
    bool _drainingEvents = false;
    bool _drainingAttributes = false;
    /// What a log line from another thread reaches this adapter through: a weak handle is safe to copy anywhere.
    std::shared_ptr<AppMetricaAdapter*> _self;
    std::unique_ptr<::Log::Subscriber> _logSubscriber;
};

}  // namespace Velmora::Analytics::AppMetrica
