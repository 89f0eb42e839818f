#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Velmora::Analytics {

/// One parameter value of an analytics event. Each provider turns the kind into its own form, so the kind matters:
/// a flag sent as 0 or 1 is an `int32_t`, "continue" is a `bool`.
using AnalyticsValue = std::variant<std::int32_t, float, double, std::int64_t, bool, std::string>;

/// The parameters of an event, by name, in the order they were added: providers see them in that order.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    /// A name already present keeps its place and takes the new value.
    void Set(std::string_view name, AnalyticsValue value);
    /// False, and nothing changes, when the name is present.
    bool SetIfAbsent(std::string_view name, AnalyticsValue value);
    /// Null when absent.
    const AnalyticsValue* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> _entries;
};

/// The value as text, for providers that take only text and for logs: integers in decimal, booleans "True" or
/// "False", floats in their shortest exact form.
std::string ToText(const AnalyticsValue& value);

/// The parameters as one compact JSON object, in order: booleans true and false, floats always with a decimal point
/// or an exponent, a float that is not finite as null.
std::string ToJsonText(const AnalyticsParameters& parameters);

}  // namespace Velmora::Analytics
