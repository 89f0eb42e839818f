/*
 * Passes events and profile attributes to the event-analytics SDK as JSON, directly when it is
 * activated and through two queues when it is not. `Initialize` loads the config and activates the
 * SDK; `CompleteActivation` then waits a frame, resumes the session, hooks the exception log and
 * starts the first drains. `ReportEvent` and `ReportUserProfile` choose between sending and
 * queueing, and `Tick` restarts a drain when a queue holds something and none is running. The SDK
 * is looked up again for each use instead of being kept, so the code handles a null one wherever
 * it calls it.
 */
#include "monetization/analytics/providers/app_metrica_adapter.h"

#include <algorithm>

#include "engine/async/main_thread.h"
#include "engine/async/wait.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "engine/json/json_value.h"
#include "monetization/analytics/analytics_parameters_extensions.h"
#include "monetization/analytics/providers/app_metrica_config.h"
#include "platform/analytics/event_analytics_sdk.h"
#include "services/app/app_callbacks_provider.h"
#include "services/app/application_identity_manager.h"
#include "services/configs/config_provider.h"

namespace Velmora::Analytics::AppMetrica {

// `_self` is the one lasting strong handle to a pointer to this adapter. When the adapter goes,
// the handle goes with it, and weak copies held by posted log lines can no longer be locked.
AppMetricaAdapter::AppMetricaAdapter() : _self(std::make_shared<AppMetricaAdapter*>(this)) {}

// The application callbacks and this adapter are services: both go only when the container does.
AppMetricaAdapter::~AppMetricaAdapter() = default;

void AppMetricaAdapter::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_configProvider);
    // These two may stay null: without the identity manager the SDK is activated with no profile
    // id, and without the callbacks provider this adapter does not register there for callbacks.
    inject.Optional(_applicationIdentityManager);
    inject.Optional(_appCallbacksProvider);
}

Task<> AppMetricaAdapter::Initialize() {
    _config = &_configProvider->Get<AppMetricaConfig>();
    if (_appCallbacksProvider) _appCallbacksProvider->AddListener(this);

    IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current();
    // On this path `_isInitialized` stays false, so `ReportEvent` returns early and `OnPause` and
    // `OnUnpause` do nothing.
    if (!sdk) {
        ::Log::Warning("[AppMetricaAdapter] This device has no event-analytics SDK; events stay here.");
        return CompletedTask();
    }
    // The values are read once, here. SDK logging is on if either the build is a debug one or the
    // config asks for it, and the profile id is whatever `CUID` gives at this moment, possibly
    // none.
    EventAnalyticsActivation activation{
        .apiKey = _config->ApiKey,
        .sessionTimeoutSec = _config->SessionTimeoutSec,
        .logs = (Device::HasApplication() && Device::Application().IsDebug()) || _config->Logs,
        .firstActivationAsUpdate = _config->FirstActivationAsUpdate,
        .dataSendingEnabled = _config->DataSendingEnable,
        .locationTracking = _config->LocationTracking,
        .userProfileId = _applicationIdentityManager ? _applicationIdentityManager->CUID() : std::nullopt};
    // The task of `CompleteActivation` is discarded, so `Initialize` finishes without waiting for
    // the next frame. Code that needs the completed activation must listen to `OnCompleteInit`.
    sdk->Activate(activation);
    (void)CompleteActivation();
    return CompletedTask();
}

Task<> AppMetricaAdapter::CompleteActivation() {
    // Set before the wait, so that events reported during that frame are sent or queued instead of
    // dropped.
    _isInitialized = true;
    co_await NextFrame();
    if (IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current()) sdk->ResumeSession();
    // The subscriber is created only when the config asks for it, and lives as long as
    // `_logSubscriber`. It takes a weak copy of `_self`, because a posted line can still be
    // waiting when the adapter is gone.
    if (_config->ExceptionsReporting)
        _logSubscriber = std::make_unique<::Log::Subscriber>(
            [self = std::weak_ptr<AppMetricaAdapter*>(_self)](LogLevel level, std::string_view message) {
                // Other levels are dropped before the message is copied. The copy into `text` is
                // needed because a `string_view` does not keep its characters alive until the
                // posted call runs.
                if (level != LogLevel::Exception) return;
                // The log may be written on any thread; the SDK is called on the main one, where the adapter ends.
                MainThread::Post([self, text = std::string(message)] {
                    if (auto adapter = self.lock()) (*adapter)->HandleLog(LogLevel::Exception, text);
                });
            });
    // From here `Tick` may start drains. The listeners are called before the two drains below are
    // started.
    _activationCompleted = true;
    _onCompleteInit.Invoke();
    (void)SendBufAttributes();
    (void)SendBufEvent();
}

void AppMetricaAdapter::ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                                    const AnalyticsParameters& generalParameters) {
    if (!_isInitialized) return;
    // Merged at the time of the report, so a queued event keeps the general parameters it was
    // reported with, even if they change before it is sent.
    AnalyticsParameters merged = AnalyticsParametersExtensions::WithGeneralParameters(parameters, generalParameters);
    IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current();
    // A queue that still holds events also takes new ones, even if the SDK is active; otherwise
    // they would overtake the older ones. With A and B waiting, a new C goes behind B.
    if (!sdk || !sdk->IsActivated() || (_bufDataEvents && !_bufDataEvents->empty())) {
        if (!_bufDataEvents) _bufDataEvents = std::make_unique<std::deque<BufDataEvent>>();
        _bufDataEvents->push_back({name, std::move(merged)});
        return;
    }
    Send(*sdk, name, merged);
}

void AppMetricaAdapter::ReportUserProfile(const AnalyticsParameters& attributes) {
    IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current();
    // The same rule as for events, on a separate queue: attributes keep their order among
    // themselves, but not relative to events.
    if (!sdk || !sdk->IsActivated() || (_bufAttributes && !_bufAttributes->empty())) {
        if (!_bufAttributes) _bufAttributes = std::make_unique<std::deque<AnalyticsParameters>>();
        _bufAttributes->push_back(attributes);
        return;
    }
    UpdateProfile(*sdk, attributes);
}

void AppMetricaAdapter::OnPause() {
    if (IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current(); sdk && _isInitialized) sdk->PauseSession();
}

void AppMetricaAdapter::OnUnpause() {
    if (IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current(); sdk && _isInitialized) sdk->ResumeSession();
}

void AppMetricaAdapter::Tick() {
    // A drain that found the SDK not yet activated has ended; without another, the queues would wait for ever.
    if (!_activationCompleted || !SdkIsActivated()) return;
    if (!_drainingAttributes && _bufAttributes && !_bufAttributes->empty()) (void)SendBufAttributes();
    if (!_drainingEvents && _bufDataEvents && !_bufDataEvents->empty()) (void)SendBufEvent();
}

std::string AppMetricaAdapter::GetUserId() {
    IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current();
    return sdk ? sdk->DeviceId() : std::string();
}

Task<> AppMetricaAdapter::SendBufEvent() {
    // The flag allows one drain at a time. It stays set across the waits between frames, so calls
    // from `Tick` in the meantime do not start a second loop that would send more than one event a
    // frame.
    if (_drainingEvents || !SdkIsActivated() || !_bufDataEvents || _bufDataEvents->empty()) co_return;
    _drainingEvents = true;
    // Events added during a wait are picked up by the same loop. Three waiting events go out over
    // three frames, and the flag is cleared a frame after the last one.
    while (!_bufDataEvents->empty()) {
        BufDataEvent event = std::move(_bufDataEvents->front());
        _bufDataEvents->pop_front();
        if (IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current()) Send(*sdk, event.Name, event.Parameters);
        co_await NextFrame();
    }
    _drainingEvents = false;
}

Task<> AppMetricaAdapter::SendBufAttributes() {
    if (_drainingAttributes || !SdkIsActivated() || !_bufAttributes || _bufAttributes->empty()) co_return;
    _drainingAttributes = true;
    while (!_bufAttributes->empty()) {
        AnalyticsParameters attributes = std::move(_bufAttributes->front());
        _bufAttributes->pop_front();
        if (IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current()) UpdateProfile(*sdk, attributes);
        co_await NextFrame();
    }
    _drainingAttributes = false;
}

void AppMetricaAdapter::Send(IEventAnalyticsSdk& sdk, const std::string& name, const AnalyticsParameters& merged) {
    sdk.ReportEvent(name, ToJsonText(merged));
    // The upload is requested after the event has been reported, so the buffer being sent can
    // already include it.
    if (IsForced(name)) sdk.SendEventsBuffer();
}

void AppMetricaAdapter::UpdateProfile(IEventAnalyticsSdk& sdk, const AnalyticsParameters& attributes) {
    // The attributes go through text and back, since this SDK call takes a JSON value where
    // `ReportEvent` takes a string.
    sdk.ReportUserProfile(JsonValue::parse(ToJsonText(attributes)));
}

void AppMetricaAdapter::HandleLog(LogLevel level, std::string_view condition) {
    if (level != LogLevel::Exception || !_isInitialized) return;
    if (IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current()) sdk->ReportError(condition, "");
}

bool AppMetricaAdapter::IsForced(const std::string& name) const {
    // The name must match an entry exactly. Before `Initialize` there is no config, and no event
    // counts as forced.
    return _config && std::ranges::find(_config->ForcedEvents, name) != _config->ForcedEvents.end();
}

bool AppMetricaAdapter::SdkIsActivated() {
    IEventAnalyticsSdk* sdk = EventAnalyticsSdk::Current();
    return sdk && sdk->IsActivated();
}

}  // namespace Velmora::Analytics::AppMetrica
