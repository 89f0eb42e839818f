/*
 * Turns each product-analytics call into a JSON note in the outbox and holds the installed SDK in
 * one static owner. Control leaves the caller only in the dependency check, whose answer runs
 * later from the main-thread queue and marks the SDK as started. `SetConsent` depends on that mark
 * and throws before it; events, user properties and the collection switch are noted whether or not
 * the check has answered.
 */
#include "platform/analytics/product_analytics_sdk.h"

#include "engine/async/main_thread.h"
#include "engine/core/exceptions.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/json/json_value.h"

namespace {

std::unique_ptr<IProductAnalyticsSdk>& Installed() {
    static std::unique_ptr<IProductAnalyticsSdk> sdk;
    return sdk;
}

void Note(JsonValue call) {
    Device::Outbox().Record(LocalProductAnalyticsSdk::Service, call);
}

}  // namespace

IProductAnalyticsSdk* ProductAnalyticsSdk::Current() {
    return Installed().get();
}

// The assignment destroys the SDK installed before, so a pointer from `Current` must not be kept
// across it.
void ProductAnalyticsSdk::Install(std::unique_ptr<IProductAnalyticsSdk> sdk) {
    Installed() = std::move(sdk);
}

void LocalProductAnalyticsSdk::CheckAndFixDependencies(DependencyAnswer answer) {
    Note({{"call", "check_dependencies"}});
    // `this` may be gone by the time this runs, so the weak pointer is tested before any member is
    // touched. An SDK replaced in between never answers.
    MainThread::Post([this, alive = std::weak_ptr<bool>(_alive), answer = std::move(answer)] {
        if (!alive.lock()) return;
        // Set before the answer is called, so that the answer itself can already call
        // `SetConsent`.
        _started = true;
        if (answer) answer(true);
    });
}

void LocalProductAnalyticsSdk::SetAnalyticsCollectionEnabled(bool on) {
    Note({{"call", "collection"}, {"on", on}});
}

void LocalProductAnalyticsSdk::SetConsent(
    const std::map<ProductAnalyticsConsentType, ProductAnalyticsConsentStatus>& consent) {
    if (!_started) throw InvalidOperationException("The product analytics are not started yet.");
    // Indexed by the enum's value, so the order must match `ProductAnalyticsConsentType`:
    // AdUserData is 2 and picks the third name.
    static constexpr const char* Types[] = {"AnalyticsStorage", "AdStorage", "AdUserData", "AdPersonalization"};
    JsonValue signals = JsonValue::object();
    for (auto [type, status] : consent)
        signals[Types[int(type)]] = status == ProductAnalyticsConsentStatus::Granted ? "Granted" : "Denied";
    Note({{"call", "consent"}, {"signals", std::move(signals)}});
}

void LocalProductAnalyticsSdk::LogEvent(std::string_view name,
                                        const std::vector<ProductAnalyticsParameter>& parameters) {
    JsonValue params = JsonValue::object();
    // The visit keeps each value's own kind, so a number stays a number in the JSON. Of two
    // parameters with the same name, the later one wins.
    for (const ProductAnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    Note({{"call", "event"}, {"name", name}, {"params", std::move(params)}});
}

void LocalProductAnalyticsSdk::SetUserProperty(std::string_view name, const std::optional<std::string>& value) {
    Note({{"call", "user_property"}, {"name", name}, {"value", value ? JsonValue(*value) : JsonValue()}});
}
