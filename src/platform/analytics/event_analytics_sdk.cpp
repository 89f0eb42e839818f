/*
 * Holds the installed event-analytics SDK and a local one that writes its calls to the outbox.
 * Activation takes effect in a posted task through a shared flag, and events reported before that
 * are still noted, but marked as dropped.
 */
#include "platform/analytics/event_analytics_sdk.h"

#include "engine/async/main_thread.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/json/json_value.h"

namespace {

std::unique_ptr<IEventAnalyticsSdk>& Installed() {
    static std::unique_ptr<IEventAnalyticsSdk> sdk;
    return sdk;
}

void Note(JsonValue call) {
    Device::Outbox().Record(LocalEventAnalyticsSdk::Service, call);
}

}  // namespace

IEventAnalyticsSdk* EventAnalyticsSdk::Current() {
    return Installed().get();
}

void EventAnalyticsSdk::Install(std::unique_ptr<IEventAnalyticsSdk> sdk) {
    Installed() = std::move(sdk);
}

LocalEventAnalyticsSdk::LocalEventAnalyticsSdk() : _activated(std::make_shared<bool>(false)) {}

void LocalEventAnalyticsSdk::Activate(const EventAnalyticsActivation& activation) {
    // A missing userProfileId is noted as null, not left out.
    Note({{"call", "activate"},
          {"sessionTimeoutSec", activation.sessionTimeoutSec},
          {"logs", activation.logs},
          {"firstActivationAsUpdate", activation.firstActivationAsUpdate},
          {"dataSendingEnabled", activation.dataSendingEnabled},
          {"locationTracking", activation.locationTracking},
          {"userProfileId", activation.userProfileId ? JsonValue(*activation.userProfileId) : JsonValue()}});
    // Events reported right after Activate, before this task runs, still count as too early. The
    // weak reference makes the task harmless if the SDK is destroyed first.
    MainThread::Post([activated = std::weak_ptr<bool>(_activated)] {
        if (auto flag = activated.lock()) *flag = true;
    });
}

void LocalEventAnalyticsSdk::ReportEvent(std::string_view name, std::string_view json) {
    // Parsing runs without exceptions and marks bad input as discarded. Valid text such as
    // {"level": 3} is noted as an object, while text that does not parse is kept as a plain
    // string, so no event is lost.
    JsonValue params = JsonValue::parse(json, nullptr, false);
    if (params.is_discarded()) params = std::string(json);
    JsonValue call{{"call", "event"}, {"name", name}, {"params", std::move(params)}};
    if (!*_activated) call["dropped"] = true;
    Note(std::move(call));
}

void LocalEventAnalyticsSdk::SendEventsBuffer() {
    Note({{"call", "send_events_buffer"}});
}

void LocalEventAnalyticsSdk::PauseSession() {
    Note({{"call", "pause_session"}});
}

void LocalEventAnalyticsSdk::ResumeSession() {
    Note({{"call", "resume_session"}});
}

void LocalEventAnalyticsSdk::ReportError(std::string_view condition, std::string_view stackTrace) {
    Note({{"call", "error"}, {"condition", condition}, {"stackTrace", stackTrace}});
}

void LocalEventAnalyticsSdk::ReportUserProfile(const JsonValue& attributes) {
    Note({{"call", "user_profile"}, {"attributes", attributes}});
}

std::string LocalEventAnalyticsSdk::DeviceId() const {
    // Empty when the device has no application to ask.
    return Device::HasApplication() ? Device::Application().DeviceId() : std::string();
}
