#pragma once

#include <string>

#include "engine/reflect/describe.h"

namespace UCM::RegionUtility::Runtime {

/// Where the consent flow asks for the player's country and for the list of countries that need the consent form, as
/// the asset "RegionAddresses" says. They are settings so that `platform.json` can route them elsewhere, or nowhere.
struct RegionAddresses {
    static constexpr const char* AssetPath = "RegionAddresses";

    /// Answers a GET of /mycountry with {"country_code": "FR"}.
    std::string GeoIpUrl;
    /// Answers a GET of /cmpregions with the codes separated by commas.
    std::string CmpCountriesUrl;

    /// Empty addresses when the asset is missing or unreadable, which is logged.
    static RegionAddresses Load();
};

}  // namespace UCM::RegionUtility::Runtime

BOOST_DESCRIBE_STRUCT(UCM::RegionUtility::Runtime::RegionAddresses, (), (GeoIpUrl, CmpCountriesUrl))
