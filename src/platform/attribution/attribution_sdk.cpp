/*
 * Writes each attribution call to the outbox as a JSON note and answers the conversion data once
 * started. The handler given to `Initialize` lives in a shared slot that `Start` reads, so
 * `Initialize` has to come first for an answer to be posted. The posted answer holds that slot
 * weakly and lapses when the SDK is destroyed.
 */
#include "platform/attribution/attribution_sdk.h"

#include "engine/async/main_thread.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/json/json_value.h"

namespace {

std::unique_ptr<IAttributionSdk>& Installed() {
    static std::unique_ptr<IAttributionSdk> sdk;
    return sdk;
}

void Note(JsonValue call) {
    Device::Outbox().Record(LocalAttributionSdk::Service, call);
}

// The pairs become one JSON object, so a name that occurs twice keeps only its last value.
JsonValue ObjectOf(const AttributionValues& values) {
    JsonValue object = JsonValue::object();
    for (const auto& [name, value] : values) object[name] = value;
    return object;
}

}  // namespace

IAttributionSdk* AttributionSdk::Current() {
    return Installed().get();
}

void AttributionSdk::Install(std::unique_ptr<IAttributionSdk> sdk) {
    Installed() = std::move(sdk);
}

// The slot exists from the start, holding an empty handler, so `Start` can look into it even when
// `Initialize` was never called.
LocalAttributionSdk::LocalAttributionSdk() : _onConversionData(std::make_shared<ConversionDataHandler>()) {}

void LocalAttributionSdk::SetDebug(bool on) {
    Note({{"call", "debug"}, {"on", on}});
}

// The key's parameter has no name and goes nowhere. The handler is noted only as present or not,
// and it is assigned into the existing slot, so an answer already posted finds the newer handler.
void LocalAttributionSdk::Initialize(std::string_view, std::string_view appId, ConversionDataHandler onConversionData) {
    Note({{"call", "init"}, {"appId", appId}, {"conversionData", bool(onConversionData)}});
    *_onConversionData = std::move(onConversionData);
}

void LocalAttributionSdk::SetCustomerUserId(std::string_view id) {
    Note({{"call", "customer_user_id"}, {"id", id}});
}

void LocalAttributionSdk::Start() {
    Note({{"call", "start"}});
    // With no handler there is nobody to answer, so the start is noted and nothing is posted.
    if (!*_onConversionData) return;
    MainThread::Post([handler = std::weak_ptr<ConversionDataHandler>(_onConversionData)] {
        // The lock keeps the handler alive through the call, even if the handler replaces the SDK.
        // It is tested again because `Initialize` may have emptied it since `Start`.
        auto onConversionData = handler.lock();
        if (onConversionData && *onConversionData) (*onConversionData)(std::string(OrganicConversionData));
    });
}

void LocalAttributionSdk::SendEvent(std::string_view name, const AttributionValues& values) {
    Note({{"call", "event"}, {"name", name}, {"params", ObjectOf(values)}});
}

void LocalAttributionSdk::LogAdRevenue(const AttributionAdRevenue& revenue) {
    Note({{"call", "ad_revenue"},
          {"network", revenue.networkName},
          {"mediationNetwork", revenue.mediationNetwork},
          {"currency", revenue.currency},
          {"revenue", revenue.revenue},
          {"params", ObjectOf(revenue.additionalParameters)}});
}

void LocalAttributionSdk::UpdateServerUninstallToken(std::string_view) {
    Note({{"call", "uninstall_token"}});
}
