/*
 * Holds the installed advertising-events SDK and a local one that turns its calls into outbox
 * notes. Only the start has an answer, which is posted to the main thread.
 */
#include "platform/analytics/ad_events_sdk.h"

#include "engine/async/main_thread.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/json/json_value.h"

namespace {

std::unique_ptr<IAdEventsSdk>& Installed() {
    static std::unique_ptr<IAdEventsSdk> sdk;
    return sdk;
}

void Note(JsonValue call) {
    Device::Outbox().Record(LocalAdEventsSdk::Service, call);
}

}  // namespace

IAdEventsSdk* AdEventsSdk::Current() {
    return Installed().get();
}

void AdEventsSdk::Install(std::unique_ptr<IAdEventsSdk> sdk) {
    Installed() = std::move(sdk);
}

void LocalAdEventsSdk::Initialize(const AdEventsSdkConfiguration& configuration, StartAnswer answer) {
    // The tokens stay out of the note whatever the outbox would do with them.
    Note({{"call", "init"},
          {"iosAppId", configuration.iosAppId},
          {"iosPlatformAppId", configuration.iosPlatformAppId},
          {"androidAppId", configuration.androidAppId},
          {"androidPlatformAppId", configuration.androidPlatformAppId},
          {"autoEventTracking", configuration.autoEventTracking},
          {"verboseLogs", configuration.verboseLogs}});
    // The task holds _alive weakly, so destroying the SDK before it runs drops the answer
    // silently. An empty answer is allowed.
    MainThread::Post([alive = std::weak_ptr<bool>(_alive), answer = std::move(answer)] {
        if (alive.lock() && answer) answer(true, 0, "");
    });
}

void LocalAdEventsSdk::StartTracking() {
    Note({{"call", "start_tracking"}});
}

void LocalAdEventsSdk::TrackAdRevenue(const std::vector<Property>& properties, std::string_view eventId) {
    JsonValue json = JsonValue::object();
    // Visiting the variant keeps a double as a JSON number and text as a string. A repeated name
    // keeps its last value: 0.5 and then 0.7 under one name leaves 0.7.
    for (const auto& [name, value] : properties) std::visit([&](const auto& v) { json[name] = v; }, value);
    Note({{"call", "ad_revenue"}, {"eventId", eventId}, {"properties", std::move(json)}});
}
