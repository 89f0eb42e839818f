/*
 * Owns the one installed mediation SDK in a function-local static, so installing another destroys
 * the one before.
 */
#include "platform/ads/ad_mediation_sdk.h"

namespace {

std::unique_ptr<IAdMediationSdk>& Installed() {
    static std::unique_ptr<IAdMediationSdk> sdk;
    return sdk;
}

}  // namespace

IAdMediationSdk* AdMediationSdk::Current() {
    return Installed().get();
}

void AdMediationSdk::Install(std::unique_ptr<IAdMediationSdk> sdk) {
    Installed() = std::move(sdk);
}
