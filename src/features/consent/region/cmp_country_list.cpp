/*
 * Keeps the codes of the countries that need the consent form and refreshes them from the best
 * source at hand. `UpdateCountries` tries the list stored today, then a download; each way the
 * download can fail leads to `UseCached`, which takes a stored list of whatever age or leaves the
 * current one. A successful download is stored together with its day, which is what lets the next
 * update skip the network. The GDPR list is filled at construction and no update changes it.
 */
#include "features/consent/region/cmp_country_list.h"

#include <algorithm>
#include <optional>

#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/platform_settings.h"
#include "engine/device/preferences.h"
#include "features/consent/region/consent_log.h"
#include "features/consent/region/region_addresses.h"
#include "features/consent/region/region_requests.h"

namespace UCM::RegionUtility::Runtime {

namespace {

/// Entries exactly as written between the commas, blanks and all.
std::vector<std::string> Split(std::string_view text) {
    // The result has at least one entry: "at,be" gives "at" and "be", "at,,be" has an empty entry
    // in the middle, and an empty text gives a single empty entry.
    std::vector<std::string> entries;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // For the last entry `comma` is `npos`; the huge count is then cut by `substr` to the end
        // of the text.
        entries.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return entries;
        start = comma + 1;
    }
}

bool Contains(const std::vector<std::string>& codes, std::string_view code) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

// Holds both "uk" and "gb", so either code for the United Kingdom matches.
const std::vector<std::string>& CmpCountryList::BuiltInCmpCountries() {
    static const std::vector<std::string> codes = {
        "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie", "it", "lv", "lt",
        "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "uk", "gb", "no", "li", "is", "br", "ch"};
    return codes;
}

// Derived from the form's list by taking out "br", so a country added there joins the GDPR region
// too unless it is erased here as well.
const std::vector<std::string>& CmpCountryList::BuiltInGdprRegion() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all = BuiltInCmpCountries();
        std::erase(all, "br");
        return all;
    }();
    return codes;
}

// The asset is read only when no address is passed. Both lists are filled at once, so the queries
// work before the first update.
CmpCountryList::CmpCountryList(std::string urlCmpCountriesList)
    : _url(urlCmpCountriesList.empty() ? RegionAddresses::Load().CmpCountriesUrl : std::move(urlCmpCountriesList)),
      _cmpCountries(BuiltInCmpCountries()),
      _gdprRegion(BuiltInGdprRegion()) {}

Task<> CmpCountryList::UpdateCountries() {
    ConsentLog::Info("Try update CMP countries list.");
    IPreferences& preferences = Device::Preferences();
    // A stored list without its day, or with another day, does not count as fresh and leads on to
    // the download.
    if (RegionRequests::CachesAllowed() && preferences.HasKey(PlayerPrefsKeyCodes) &&
        preferences.HasKey(PlayerPrefsKeyDate) && RegionRequests::IsToday(preferences.GetString(PlayerPrefsKeyDate))) {
        _cmpCountries = Split(preferences.GetString(PlayerPrefsKeyCodes));
        ConsentLog::Info("Using cached CMP countries list, since last update was today");
        co_return;
    }
    // Saves an offline player the wait for the request's time limit.
    if (!Device::Settings().online) {
        ConsentLog::Info("Can't download CMP countries list, no internet connection, using cached one");
        UseCached();
        co_return;
    }
    // No value means that the time ran out; a request that failed sooner comes back as a response
    // without success.
    std::optional<HttpResponse> response = co_await RegionRequests::GetWithin(_url, RequestTimeoutSeconds);
    if (!response) {
        ConsentLog::Info("UpdateCountries: manual timeout");
        UseCached();
        co_return;
    }
    if (!response->IsSuccess()) {
        ConsentLog::Info("Failed to download CMP countries list: " + response->error);
        UseCached();
        co_return;
    }
    // Trimming strips a line break at the end of the body, which would otherwise stay in the last
    // code, "ch\n", and never match "ch". Blanks after inner commas stay.
    const std::string codes = RegionRequests::Trimmed(response->body);
    // Without this check an empty body would become a list of one empty entry, match no real
    // country and be stored for the rest of the day.
    if (codes.empty()) {
        ConsentLog::Warning("Downloaded CMP countries list is empty");
        UseCached();
        co_return;
    }
    _cmpCountries = Split(codes);
    ConsentLog::Info("Using downloaded country list: " + codes);
    // The text is stored unsplit, in the form that `Split` reads back. Only a successful download
    // writes the day, so after a failure the next update tries again.
    Device::Preferences().SetString(PlayerPrefsKeyCodes, codes);
    Device::Preferences().SetString(PlayerPrefsKeyDate, RegionRequests::Today());
    Device::Preferences().Save();
    ConsentLog::Info("CMP countries list updated and saved in the preference store.");
}

// Does not look at the stored day: an old downloaded list is preferred to the built-in one. With
// nothing stored, `_cmpCountries` stays as it is.
void CmpCountryList::UseCached() {
    IPreferences& preferences = Device::Preferences();
    if (!preferences.HasKey(PlayerPrefsKeyCodes)) {
        ConsentLog::Info("Using built-in CMP countries list");
        return;
    }
    const std::string codes = preferences.GetString(PlayerPrefsKeyCodes);
    _cmpCountries = Split(codes);
    ConsentLog::Info("Using cached CMP countries list from the preference store: " + codes);
}

bool CmpCountryList::IsCmpRequiredForCountry(std::string_view code) const {
    return Contains(_cmpCountries, code);
}

bool CmpCountryList::IsCountryInGdprRegion(std::string_view code) const {
    return Contains(_gdprRegion, code);
}

}  // namespace UCM::RegionUtility::Runtime
