#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"

namespace UCM::RegionUtility::Runtime {

/// The countries whose players see the consent form, and those of the GDPR region. Starts from the built-in lists;
/// `UpdateCountries` replaces the form's list by the one downloaded, at most once a local calendar day (every time in
/// debug builds), or by the one stored last when the download fails. Codes compare exactly.
class CmpCountryList {
public:
    static constexpr std::string_view PlayerPrefsKeyCodes = "CMP_CountryCodes";
    /// The local day of the stored list, "yyyy-MM-dd".
    static constexpr std::string_view PlayerPrefsKeyDate = "CMP_CountryCodesDate";
    static constexpr float RequestTimeoutSeconds = 7;

    static const std::vector<std::string>& BuiltInCmpCountries();
    static const std::vector<std::string>& BuiltInGdprRegion();

    /// Empty: the address of the asset "RegionAddresses".
    explicit CmpCountryList(std::string urlCmpCountriesList = {});

    /// Never fails for network reasons.
    Task<> UpdateCountries();
    bool IsCmpRequiredForCountry(std::string_view code) const;
    bool IsCountryInGdprRegion(std::string_view code) const;

    const std::vector<std::string>& CmpCountries() const { return _cmpCountries; }
    const std::vector<std::string>& GdprRegion() const { return _gdprRegion; }
    const std::string& UrlCmpCountriesList() const { return _url; }

private:
    void UseCached();

    std::string _url;
    std::vector<std::string> _cmpCountries;
    std::vector<std::string> _gdprRegion;
};

}  // namespace UCM::RegionUtility::Runtime
