/*
 * Finds the player's country code, from the preferences if it was stored today and otherwise from
 * the lookup service. `Get` makes that choice and awaits `Lookup`, which checks the response step
 * by step and falls back to the stored code whenever a check fails. Back in `Get`, a code of valid
 * length is stored with today's date, which ends the lookups for that day. The service address is
 * shared by all calls and is loaded when first needed, unless it was set before.
 */
#include "features/consent/region/region_code.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "common/text/utf16.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/preferences.h"
#include "engine/json/json_exception.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "features/consent/region/consent_log.h"
#include "features/consent/region/region_addresses.h"
#include "features/consent/region/region_requests.h"

namespace UCM::RegionUtility::Runtime {

namespace {

// Unset and empty differ: an empty address that was set on purpose is kept, and the asset is not
// read.
std::optional<std::string>& Url() {
    static std::optional<std::string> url;
    return url;
}

void ReportFailure(std::string_view reason, std::string_view url, int status, std::string_view error,
                   std::string_view body) {
    ConsentLog::Info(fmt::format("GeoIP failure. reason={} url={} http={} error={} bodyPreview={}", reason, url, status,
                                 error.empty() ? "unknown" : error, RegionCode::BodyPreview(body)));
}

/// The code the service gives, or the one stored last when it gives none.
Task<std::string> Lookup() {
    // A copy, because `SetGeoIpUrl` may change the shared string while the request is awaited.
    const std::string endpoint = RegionCode::GeoIpUrl();
    // Read up front and whatever its day, so that each failure below can return it.
    const std::string stored = Device::Preferences().GetString(RegionCode::PrefKey);
    // Declared outside the `try` so that the parse error's log can still show what was received.
    std::string body;
    try {
        std::optional<HttpResponse> response =
            co_await RegionRequests::GetWithin(endpoint, RegionCode::RequestTimeoutSeconds);
        if (!response) {
            ReportFailure("timeout", endpoint, 0, {}, {});
            co_return stored;
        }
        const std::string address = response->url.empty() ? endpoint : response->url;
        if (!response->IsSuccess()) {
            ReportFailure("request_failed", address, response->status, response->error, response->body);
            co_return stored;
        }
        body = response->body;
        if (RegionRequests::IsBlank(body)) {
            ReportFailure("empty_body", address, response->status, response->error, body);
            co_return stored;
        }
        const JsonValue answer = JsonSerializer::Parse(body);
        // An answer such as ["FR"] is valid JSON but has no members to search; throwing sends it
        // the same way as text that does not parse.
        if (!answer.is_object()) throw JsonException({}, {}, "expected an object");
        const auto code = answer.find("country_code");
        // The order matters: the member must exist before its type is read, and be a string before
        // `get` takes it. {"country_code": 33} stops at the second test.
        if (code == answer.end() || !code->is_string() || RegionRequests::IsBlank(code->get<std::string>())) {
            ConsentLog::Error(fmt::format("GeoIP missing country_code. url={} http={} bodyPreview={}", endpoint,
                                          response->status, RegionCode::BodyPreview(body)));
            co_return stored;
        }
        std::string result = RegionRequests::Trimmed(code->get<std::string>());
        // Changes ASCII letters only, whatever the locale: "FR" becomes "fr" as 'F' (70) turns
        // into 'f' (102). The built-in country lists are lower-case and compare exactly, so "FR"
        // would match nothing.
        std::ranges::transform(result, result.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
        co_return result;
    } catch (const JsonException& error) {
        ConsentLog::Error(fmt::format("GeoIP parse error. url={} msg={} bodyPreview={}", endpoint, error.what(),
                                      RegionCode::BodyPreview(body)));
    } catch (const std::exception& error) {
        // Other standard exceptions also end with the stored code; anything not derived from
        // `std::exception` goes on to the caller.
        ConsentLog::Error(fmt::format("GeoIP request exception. url={} msg={}", endpoint, error.what()));
    }
    co_return stored;
}

}  // namespace

// The first result is kept even when it is empty, so a missing asset is not looked for again.
const std::string& RegionCode::GeoIpUrl() {
    if (!Url()) Url() = RegionAddresses::Load().GeoIpUrl;
    return *Url();
}

void RegionCode::SetGeoIpUrl(std::string url) {
    Url() = std::move(url);
}

Task<std::string> RegionCode::Get() {
    IPreferences& preferences = Device::Preferences();
    if (RegionRequests::CachesAllowed() && preferences.HasKey(PrefKey)) {
        // A code without a day counts as out of date and is looked up again.
        if (!preferences.HasKey(PlayerPrefsKeyDate)) {
            ConsentLog::Info("No date saved for last successful geoip fetch.");
        } else if (RegionRequests::IsToday(preferences.GetString(PlayerPrefsKeyDate))) {
            ConsentLog::Info("Not fetching geoip, since last successful fetch was less than 1 day ago.");
            co_return preferences.GetString(PrefKey);
        }
    }
    std::string code = co_await Lookup();
    // A code of another length, such as "fra" or an empty one, still goes to the caller but is not
    // stored, so the next call asks the service again.
    if (IsValid(code)) {
        // Also a stored code that a failed lookup gave back: the next lookup then waits for tomorrow.
        Device::Preferences().SetString(PrefKey, code);
        Device::Preferences().SetString(PlayerPrefsKeyDate, RegionRequests::Today());
        Device::Preferences().Save();
    }
    co_return code;
}

// Enough to force a new lookup even on the same day, because `Get` checks for the code before it
// looks at the date.
void RegionCode::ClearCache() {
    Device::Preferences().DeleteKey(PrefKey);
}

// Tests the length alone, in UTF-16 units: "fr" has 2 and passes, "fra" has 3 and does not.
bool RegionCode::IsValid(std::string_view code) {
    return Velmora::Text::ToUtf16(code).size() == 2;
}

std::string RegionCode::BodyPreview(std::string_view body) {
    if (body.empty()) return "<empty>";
    // The limit counts UTF-16 units, not bytes: 300 Cyrillic letters take 600 bytes and still pass
    // uncut, while 301 are cut to 300 and the dots.
    std::u16string units = Velmora::Text::ToUtf16(body);
    // Each character is replaced singly, so "\r\n" leaves two blanks and the length stays the
    // same.
    std::ranges::replace(units, u'\r', u' ');
    std::ranges::replace(units, u'\n', u' ');
    if (int(units.size()) <= LogBodyPreviewChars) return Velmora::Text::ToUtf8(units);
    return Velmora::Text::ToUtf8(std::u16string_view(units).substr(0, std::size_t(LogBodyPreviewChars))) + "...";
}

}  // namespace UCM::RegionUtility::Runtime
