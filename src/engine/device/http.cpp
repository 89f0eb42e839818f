/*
 * Looks up header lines without regard to case and percent-encodes text for addresses and form
 * bodies.
 */
#include "engine/device/http.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// The new line goes to the end, not to the place of the one it replaces. `name` is moved only
// after the comparisons are done.
void HttpHeaders::Set(std::string name, std::string value) {
    std::erase_if(_lines, [&](const auto& line) { return SameName(line.first, name); });
    Add(std::move(name), std::move(value));
}

bool HttpHeaders::Has(std::string_view name) const {
    return std::ranges::any_of(_lines, [&](const auto& line) { return SameName(line.first, name); });
}

// The view points into the stored line, so it lasts only until the headers change. An empty value
// looks like a missing name; Has tells them apart.
std::string_view HttpHeaders::Get(std::string_view name) const {
    for (const auto& [lineName, value] : _lines)
        if (SameName(lineName, name)) return value;
    return {};
}

std::string PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned, so that `c >> 4` stays within 0 to 15: byte 0xC3 gives "%C3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += Hex[c >> 4];
            encoded += Hex[c & 15];
        }
    }
    return encoded;
}

std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even an empty pair adds "=", so an empty body means the first field.
        if (!body.empty()) body += '&';
        body += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return body;
}
