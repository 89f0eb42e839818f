/*
 * Sends events and ad revenue to the product-analytics SDK with typed parameters, shortening texts
 * to the configured limits. `ReportEvent` turns the general parameters into user properties and
 * then logs the event with its own parameters only. `SendAdRevenue` skips the user properties and
 * the custom-event switch. Both end in `ReportEventInternal`. Limits are counted in UTF-16 units
 * although the texts are UTF-8, which is what the helpers at the top are for.
 */
#include "monetization/analytics/providers/firebase_analytics_adapter.h"

#include <vector>

#include "engine/async/task_completion_source.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "monetization/analytics/providers/firebase_config.h"
#include "platform/analytics/product_analytics_sdk.h"
#include "services/configs/config_provider.h"

namespace Velmora::Analytics::Firebase {

namespace {

/// How many 16-bit units the code point that starts with this byte takes, and how many bytes.
std::pair<int, int> UnitsOf(unsigned char lead) {
    // Code points of four UTF-8 bytes lie above U+FFFF and need a surrogate pair, hence two units.
    // The last line catches stray continuation bytes (0x80 to 0xBF) as one unit and one byte, so
    // the loops below advance on malformed text too.
    if (lead < 0x80) return {1, 1};
    if (lead >= 0xF0) return {2, 4};
    if (lead >= 0xE0) return {1, 3};
    if (lead >= 0xC0) return {1, 2};
    return {1, 1};
}

/// The length of the text in 16-bit units.
int Utf16Length(std::string_view text) {
    // For "aé😀" the steps are 1, 2 and 4 bytes with 1, 1 and 2 units: 7 bytes, but a length of 4.
    int units = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto [u, bytes] = UnitsOf(static_cast<unsigned char>(text[i]));
        units += u;
        i += std::size_t(bytes);
    }
    return units;
}

/// The longest start of the text that takes at most `units` 16-bit units, without splitting a character.
std::string_view Utf16Prefix(std::string_view text, int units) {
    std::size_t i = 0;
    // For "aé😀" and 3 units, "a" and "é" leave 1 unit; the emoji needs 2, so the loop stops at
    // byte 3 and the result is "aé".
    while (i < text.size()) {
        auto [u, bytes] = UnitsOf(static_cast<unsigned char>(text[i]));
        if (units < u) break;
        units -= u;
        i = std::min(text.size(), i + std::size_t(bytes));
    }
    return text.substr(0, i);
}

}  // namespace

void FirebaseAnalyticsAdapter::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_configProvider);
}

const FirebaseConfig& FirebaseAnalyticsAdapter::Config() {
    // Loaded on first use, so reports work before `Initialize` has run. `Inject` must have come
    // first, as the provider is dereferenced.
    if (!_config) _config = &_configProvider->Get<FirebaseConfig>();
    return *_config;
}

Task<> FirebaseAnalyticsAdapter::Initialize() {
    Config();
    IProductAnalyticsSdk* sdk = ProductAnalyticsSdk::Current();
    // Without an SDK the task ends at once and `_isInitialized` stays false.
    if (!sdk) co_return;
    TaskCompletionSource<> handled;
    sdk->CheckAndFixDependencies([self = Ref<FirebaseAnalyticsAdapter>(this), handled](bool available) {
        // The SDK is asked again for itself: the answer may come after it was replaced.
        FirebaseAnalyticsAdapter* adapter = self.Get();
        IProductAnalyticsSdk* current = ProductAnalyticsSdk::Current();
        // All three must hold before collection is switched on and the adapter counts as
        // initialized.
        if (adapter && current && available) {
            current->SetAnalyticsCollectionEnabled(true);
            adapter->_isInitialized = true;
        }
        // Completed whatever the answer, even if the adapter is gone; otherwise the code awaiting
        // `Initialize` would wait for ever when the dependencies are unavailable.
        handled.TrySetResult();
    });
    co_await handled.GetTask();
}

void FirebaseAnalyticsAdapter::ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                                           const AnalyticsParameters& generalParameters) {
    if (!Config().SendCustomEvents) return;
    // Done before the event is logged, so that the properties are up to date when the SDK receives
    // it.
    SetUserProperties(generalParameters);
    ReportEventInternal(name, parameters);
}

void FirebaseAnalyticsAdapter::SendAdRevenue(const std::string& platformID, double revenue,
                                             const std::string& networkName, const std::string& adUnitId,
                                             const std::string&, const std::string& adType,
                                             const std::string& country) {
    // The currency is fixed, so `revenue` must be in US dollars.
    ReportEventInternal("ad_impression", {{"ad_platform", platformID},
                                          {"ad_source", networkName},
                                          {"ad_unit_name", adUnitId},
                                          {"ad_format", adType},
                                          {"value", revenue},
                                          {"currency", std::string("USD")},
                                          {"country", country}});
    // With this setting on, one impression is logged twice with the same value, as "ad_impression"
    // and as "purchase". Adding up both events would count the revenue double.
    if (Config().SendPurchaseEventOnSendAdRevenue)
        ReportEventInternal("purchase", {{"networkName", networkName},
                                         {"adUnitIdentifier", adUnitId},
                                         {"value", revenue},
                                         {"currency", std::string("USD")},
                                         {"location", country}});
}

void FirebaseAnalyticsAdapter::ReportEventInternal(const std::string& name, const AnalyticsParameters& parameters) {
    std::vector<ProductAnalyticsParameter> sdkParameters;
    const int maxLength = Config().MaxEventParameterValueLength;
    for (const auto& [parameter, value] : parameters) {
        // Integers are widened to 64 bits and floats to double, so numbers stay numbers. Any other
        // type is sent as text, and only such text is subject to the length limit.
        if (const auto* i32 = std::get_if<std::int32_t>(&value))
            sdkParameters.push_back({parameter, std::int64_t(*i32)});
        else if (const auto* i64 = std::get_if<std::int64_t>(&value))
            sdkParameters.push_back({parameter, *i64});
        else if (const auto* f32 = std::get_if<float>(&value))
            sdkParameters.push_back({parameter, double(*f32)});
        else if (const auto* f64 = std::get_if<double>(&value))
            sdkParameters.push_back({parameter, *f64});
        else
            sdkParameters.push_back({parameter, Truncate(ToText(value), maxLength)});
    }
    if (IProductAnalyticsSdk* sdk = ProductAnalyticsSdk::Current()) sdk->LogEvent(name, sdkParameters);
    // Debug builds log the parameters as they were passed in, before truncation, and do so even
    // without an SDK.
    if (Device::HasApplication() && Device::Application().IsDebug())
        ::Log::Info("[FirebaseAnalyticsAdapter] {} {}", name, ToJsonText(parameters));
}

void FirebaseAnalyticsAdapter::SetUserProperties(const AnalyticsParameters& generalParameters) {
    IProductAnalyticsSdk* sdk = ProductAnalyticsSdk::Current();
    const int maxLength = Config().MaxUserPropertyValueLength;
    for (const auto& [parameter, value] : generalParameters) {
        // The user id goes out under `UserIdProperty`; other parameters keep their names.
        const std::string property = parameter == UserIdParameter ? UserIdProperty : parameter;
        std::string text = ToText(value);
        auto known = _userProperties.find(property);
        // A property is sent only when its text differs from the remembered one, as general
        // parameters come with each event. The full text is remembered, so a change beyond the cut
        // is still noticed.
        if (known != _userProperties.end() && known->second == text) continue;
        if (sdk) sdk->SetUserProperty(property, Truncate(text, maxLength));
        _userProperties[property] = std::move(text);
    }
}

std::string FirebaseAnalyticsAdapter::Truncate(std::string_view value, int maxLength) {
    // A text that just fits is kept whole. With a limit of 10, a text of 12 ASCII letters keeps 7
    // of them, followed by `Ellipsis`.
    if (Utf16Length(value) <= maxLength) return std::string(value);
    // Up to a limit of 3 no units are set aside for `Ellipsis`, so the text is simply cut; a
    // negative limit counts as 0 and gives an empty text.
    if (maxLength <= 3) return std::string(Utf16Prefix(value, std::max(0, maxLength)));
    return std::string(Utf16Prefix(value, maxLength - 3)) + Ellipsis;
}

}  // namespace Velmora::Analytics::Firebase
