/*
 * Keeps event parameters as an ordered list with unique names and renders them as plain text or
 * compact JSON. Lookups scan the list from the front, and new names go to the back, so the order
 * of adding is the order of output. Both renderers choose the form by the kind a value holds.
 */
#include "monetization/analytics/analytics_parameters.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/json/json_value.h"

namespace Velmora::Analytics {

namespace {

// The value stays in its own type: a float 0.1 prints as 0.1, while widened to double it would
// show extra digits.
template <class Float>
std::string JsonNumber(Float value) {
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(value)) return "null";
    std::string text = fmt::format("{}", value);
    // A whole number may print without a point: 3 becomes 3.0, while 0.5 and 1e+20 stay as they
    // are.
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

// Going through Set folds repeated names: a=1, b=2, a=3 ends as a=3, b=2.
AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void AnalyticsParameters::Set(std::string_view name, AnalyticsValue value) {
    for (Entry& entry : _entries)
        if (entry.first == name) {
            // The new value may also change the kind, for example from a number to text.
            entry.second = std::move(value);
            return;
        }
    _entries.emplace_back(std::string(name), std::move(value));
}

bool AnalyticsParameters::SetIfAbsent(std::string_view name, AnalyticsValue value) {
    if (Contains(name)) return false;
    // Appending directly keeps names unique only because of the check above.
    _entries.emplace_back(std::string(name), std::move(value));
    return true;
}

// The pointer leads into the vector, so adding another name may invalidate it.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const {
    for (const Entry& entry : _entries)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // Flags need their own branch, since fmt would write them in lower case.
            if constexpr (std::is_same_v<T, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return fmt::format("{}", held);
        },
        value);
}

std::string ToJsonText(const AnalyticsParameters& parameters) {
    std::string json = "{";
    for (const auto& [name, value] : parameters) {
        // Only the opening brace is there before the first entry, so that one gets no comma.
        if (json.size() > 1) json += ',';
        // Dumping through JsonValue quotes and escapes the name; with the replace handler, invalid
        // UTF-8 is substituted instead of raising an exception.
        json += JsonValue(name).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
        json += ':';
        json += std::visit(
            [](const auto& held) -> std::string {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, bool>)
                    return held ? "true" : "false";
                else if constexpr (std::is_same_v<T, std::string>)
                    return JsonValue(held).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
                else if constexpr (std::is_floating_point_v<T>)
                    return JsonNumber(held);
                else
                    return fmt::format("{}", held);
            },
            value);
    }
    return json + "}";
}

}  // namespace Velmora::Analytics
