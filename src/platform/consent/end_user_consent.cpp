/*
 * Keeps the ads and analytics intents in one static state for whoever asks. `Set` replaces both
 * together, so a caller changing one must pass the other's present value, and then notes the pair
 * in the outbox by name. The state has no lock.
 */
#include "platform/consent/end_user_consent.h"

#include "engine/device/device.h"
#include "engine/device/outbox.h"
#include "engine/json/json_value.h"

namespace EndUserConsent {

namespace {

struct State {
    Intent ads = Intent::Unspecified;
    Intent analytics = Intent::Unspecified;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

Intent Ads() {
    return Current().ads;
}

Intent Analytics() {
    return Current().analytics;
}

void Set(Intent ads, Intent analytics) {
    Current() = {ads, analytics};
    Device::Outbox().Record("consent",
                            JsonValue{{"call", "setConsent"}, {"ads", NameOf(ads)}, {"analytics", NameOf(analytics)}});
}

const char* NameOf(Intent intent) {
    switch (intent) {
        case Intent::Granted: return "Granted";
        case Intent::Denied: return "Denied";
        // Covers Unspecified and a number outside the enum.
        default: return "Unspecified";
    }
}

}  // namespace EndUserConsent
