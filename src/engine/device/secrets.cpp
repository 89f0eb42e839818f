/*
 * Decides from a field's name whether its value is secret, and uses that to blank values in a web
 * address. RedactUrl first replaces the user part before the host, then rebuilds the query field
 * by field, asking IsSecretName about each name. Field names, their order and the fragment stay as
 * they were.
 */
#include "engine/device/secrets.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Secrets {

// Compares letters and digits only, in lower case: "sdk_key" becomes "sdkkey" and matches by its
// ending.
bool IsSecretName(std::string_view name) {
    std::string plain;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) plain += char(std::tolower(static_cast<unsigned char>(c)));
    if (plain.empty()) return false;

    static constexpr std::array anywhere{"token",         "secret",     "password",  "passwd",
                                         "authorization", "credential", "signature", "cookie"};
    for (std::string_view word : anywhere)
        if (plain.find(word) != std::string::npos) return true;
    // "key" only as the last word, so that "keys" or "keyCount" stay visible.
    static constexpr std::array endings{"key", "auth", "sig", "pin"};
    // "auth", "sig" and "pin" count only as the whole name, so "spin" stays visible; "key" counts
    // as any ending.
    for (std::string_view ending : endings)
        if (plain.ends_with(ending) && (plain.size() == ending.size() || ending == "key")) return true;
    return false;
}

std::string RedactUrl(std::string_view url) {
    std::string result(url);

    // user:password@host
    if (size_t scheme = result.find("://"); scheme != std::string::npos) {
        size_t hostStart = scheme + 3;
        size_t hostEnd = result.find_first_of("/?#", hostStart);
        // The last "@" before the path, so a password that contains one goes whole: "u:p@q@host"
        // becomes "***@host".
        size_t at = result.rfind('@', hostEnd == std::string::npos ? result.size() : hostEnd);
        if (at != std::string::npos && at >= hostStart) result.replace(hostStart, at - hostStart, "***");
    }

    // Searched only now, because the replacement above may have shifted every position.
    size_t query = result.find('?');
    if (query == std::string::npos) return result;
    size_t fragment = result.find('#', query);
    std::string tail = fragment == std::string::npos ? "" : result.substr(fragment);
    std::string_view fields = std::string_view(result).substr(
        query + 1, fragment == std::string::npos ? std::string::npos : fragment - query - 1);
    std::string redacted = result.substr(0, query + 1);
    bool first = true;
    while (true) {
        size_t end = fields.find('&');
        std::string_view field = fields.substr(0, end);
        size_t equals = field.find('=');
        if (!first) redacted += '&';
        first = false;
        // "id=7&token=abc" becomes "id=7&token=***"; a field without "=" is copied unchanged.
        if (equals != std::string_view::npos && IsSecretName(field.substr(0, equals)))
            redacted.append(field.substr(0, equals + 1)).append("***");
        else
            redacted.append(field);
        // Must come before the prefix is removed: `npos + 1` wraps to 0 and the loop would never
        // end.
        if (end == std::string_view::npos) break;
        fields.remove_prefix(end + 1);
    }
    return redacted + tail;
}

}  // namespace Secrets
