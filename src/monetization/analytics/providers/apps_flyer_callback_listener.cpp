/*
 * Turns the attribution SDK's JSON answer into a flat map of texts, which `GetConversionData`
 * reads, and tells its listeners after each accepted answer.
 */
#include "monetization/analytics/providers/apps_flyer_callback_listener.h"

#include "engine/core/log.h"
#include "engine/json/json_value.h"

namespace Velmora::Analytics::AppsFlyer {

void AppsFlyerCallbackListener::onConversionDataSuccess(const std::string& conversionData) {
    Log::Info("[Attribution] didReceiveConversionData: {}", conversionData);
    // Parsing with exceptions off gives a discarded value for malformed text. That is not an
    // object, so the check below covers bad JSON as well as arrays and plain values.
    const JsonValue parsed = JsonValue::parse(conversionData, nullptr, false);
    if (!parsed.is_object()) {
        Log::Warning("The attribution SDK's conversion data is not a JSON object; the last data stays.");
        return;
    }
    std::map<std::string, std::string> values;
    // Nulls are left out, so they look like missing keys. {"a":"x","n":3,"z":null} becomes a = x
    // and n = 3.
    for (const auto& [key, value] : parsed.items())
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // The whole map is replaced before the event is raised, so listeners already read the new
    // values.
    _conversionDataDictionary = std::move(values);
    _onConversionDataSuccess.Invoke();
}

std::optional<std::string> AppsFlyerCallbackListener::GetConversionData(const std::string& key) const {
    if (!_conversionDataDictionary) return std::nullopt;
    auto found = _conversionDataDictionary->find(key);
    if (found == _conversionDataDictionary->end()) return std::nullopt;
    return found->second;
}

}  // namespace Velmora::Analytics::AppsFlyer
