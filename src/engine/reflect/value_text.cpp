/*
 * Reads text by the kind of the shape and stores the result through the shape's setters. `Set`
 * picks the case; integers, floats and enums share `ParseWhole`, and their helpers check the range
 * before storing, so refused text leaves the number or enum as it was.
 */
#include "engine/reflect/value_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/reflect/shape.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

[[noreturn]] void Refuse(std::string_view text, const ValueShape& shape) {
    throw FormatException(fmt::format("'{}' is not a {}", text, shape.name));
}

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
    // `std::from_chars` does not take a plus sign, so one is dropped. It stays in "+-5", which
    // then fails.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reading must reach the end: "12x" yields 12 but stops early and is refused.
    return error == std::errc() && end == text.data() + text.size();
}

void SetInteger(void* value, const ValueShape& shape, std::string_view text) {
    std::string_view number = Trimmed(text);
    bool set;
    // Signed comes first and covers negative numbers; only those above the signed 64-bit maximum
    // need the second try. "300" for a `uint8` parses, but the setter returns false, which gives
    // the "does not fit" message.
    if (std::int64_t whole; ParseWhole(number, whole))
        set = shape.setSigned(value, whole);
    else if (std::uint64_t large; ParseWhole(number, large))
        set = shape.setUnsigned(value, large);
    else
        Refuse(text, shape);
    if (!set) throw FormatException(fmt::format("{} does not fit in {}", number, shape.name));
}

void SetFloat(void* value, const ValueShape& shape, std::string_view text, char decimalSeparator) {
    std::string number(Trimmed(text));
    double parsed;
    if (number == "NaN") {
        parsed = std::nan("");
    } else if (number == "Infinity" || number == "-Infinity") {
        parsed = number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    } else {
        if (decimalSeparator != '.') {
            // With a comma as separator, "1,5" becomes "1.5", while "1.5" is refused so that it
            // cannot be misread.
            if (number.find('.') != number.npos) Refuse(text, shape);
            std::ranges::replace(number, decimalSeparator, '.');
        }
        // `std::from_chars` also reads words such as "inf", which the finite test refuses. The
        // limit for 4 bytes is the point from which a double would round to infinity as a float,
        // so 3.5e38 is refused.
        if (!ParseWhole(std::string_view(number), parsed) || !std::isfinite(parsed) ||
            (shape.bytes == 4 && std::abs(parsed) >= 0x1.ffffffp127))
            Refuse(text, shape);
    }
    shape.setFloat(value, parsed);
}

void SetEnum(void* value, const ValueShape& shape, std::string_view text) {
    // Names are compared with the text as given, blanks included; only the number below is
    // trimmed.
    for (const EnumValue& named : shape.enumValues)
        if (named.name == text) {
            shape.setSigned(value, named.value);
            return;
        }
    std::int64_t number;
    if (!ParseWhole(Trimmed(text), number) || !shape.setSigned(value, number)) Refuse(text, shape);
}

}  // namespace

namespace ValueText {

void Set(void* value, const ValueShape& shape, std::string_view text, char decimalSeparator) {
    switch (shape.kind) {
        case ValueKind::Bool: {
            std::string_view word = Trimmed(text);
            if (!EqualsIgnoringCase(word, "true") && !EqualsIgnoringCase(word, "false")) Refuse(text, shape);
            // The word is one of the two by now, so four letters mean "true".
            shape.setBool(value, word.size() == 4);
            return;
        }
        case ValueKind::Integer: SetInteger(value, shape, text); return;
        case ValueKind::Float: SetFloat(value, shape, text, decimalSeparator); return;
        case ValueKind::Text: shape.setText(value, std::string(text)); return;
        case ValueKind::Enum: SetEnum(value, shape, text); return;
        case ValueKind::DateTime: *static_cast<DateTime*>(value) = DateTime::Parse(Trimmed(text)); return;
        case ValueKind::TimeSpan: *static_cast<TimeSpan*>(value) = TimeSpan::Parse(Trimmed(text)); return;
        case ValueKind::Optional:
            // Only text of no length empties the optional; a blank goes on to the element. An
            // optional string therefore becomes empty, not a string without characters.
            if (text.empty())
                shape.reset(value);
            else
                Set(shape.emplace(value), shape.element(), text, decimalSeparator);
            return;
        default: throw ArgumentException(fmt::format("a {} is not set from text", shape.name));
    }
}

}  // namespace ValueText
