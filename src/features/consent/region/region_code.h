#pragma once

#include <string>
#include <string_view>

#include "engine/async/task.h"

namespace UCM::RegionUtility::Runtime {

/// The player's country as a lower-case two-letter code, looked up by the device's network address at most once a
/// local calendar day (every time in debug builds). A lookup that fails for any network reason gives the code stored
/// last, or an empty one, so that the consent flow never stops on it.
class RegionCode {
public:
    static constexpr std::string_view PrefKey = "CMP_region_code";
    /// The local day of the last stored code, "yyyy-MM-dd".
    static constexpr std::string_view PlayerPrefsKeyDate = "CMP_date_country_fetched";
    static constexpr float RequestTimeoutSeconds = 7;
    static constexpr int LogBodyPreviewChars = 300;

    /// The lookup's address; from the asset "RegionAddresses" until set.
    static const std::string& GeoIpUrl();
    static void SetGeoIpUrl(std::string url);

    /// Fails only for errors that are not the network's.
    static Task<std::string> Get();
    /// Forgets the stored code; its day stays.
    static void ClearCache();
    static bool IsValid(std::string_view code);

    /// "<empty>" for no body; otherwise the body on one line, cut to its first 300 characters and "...".
    static std::string BodyPreview(std::string_view body);
};

}  // namespace UCM::RegionUtility::Runtime
