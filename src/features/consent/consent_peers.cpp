/*
 * Joins the consent flow to the game's own region lookup, country list, Firebase consent signals
 * and text converters. The set is built on the first call of Current and handed out by reference
 * from then on, so a function replaced there stays replaced for the rest of the run.
 */
#include "features/consent/consent_peers.h"

#include "common/text/arabic_shaper.h"
#include "common/text/devanagari_encoder.h"
#include "common/text/text_rtl_converter.h"
#include "features/consent/region/cmp_country_list.h"
#include "features/consent/region/region_code.h"
#include "features/consent/user_consent_settings.h"
#include "monetization/analytics/firebase_consent_manager.h"

namespace UCM {

namespace {

Task<> UpdateCountriesOf(UserConsentSettings* settings) {
    // The list lives in the coroutine's frame and so survives the wait. The settings keep their
    // old countries until the update has ended.
    RegionUtility::Runtime::CmpCountryList list;
    co_await list.UpdateCountries();
    settings->cmpCountries = list.CmpCountries();
}

ConsentPeers Neighbours() {
    using namespace Velmora::Text;
    ConsentPeers peers;
    peers.regionCode = [] { return RegionUtility::Runtime::RegionCode::Get(); };
    // The settings live for the run, as the manager that owns them does.
    peers.updateCountries = [](UserConsentSettings& settings) { return UpdateCountriesOf(&settings); };
    peers.setConsentSignals = &FirebaseConsentManager::SetConsentSignals;
    peers.applyConsentFromForm = &FirebaseConsentManager::ApplyConsentFromUmp;
    peers.shapeArabic = [](const std::string& text) { return ArabicShaper::Shape(text); };
    peers.switchRtl = [](const std::string& text) { return TextRtlConverter::SwitchRTL(text); };
    peers.encodeDevanagari = [](const std::string& text) { return DevanagariEncoder::Convert(text); };
    return peers;
}

}  // namespace

ConsentPeers& ConsentPeers::Current() {
    // Initialised once, on first use, even if several threads call at the same time.
    static ConsentPeers peers = Neighbours();
    return peers;
}

}  // namespace UCM
