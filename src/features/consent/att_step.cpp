/*
 * Answers a direct request for the tracking dialog with a log line and ends, leaving settings and
 * context untouched.
 */
#include "features/consent/att_step.h"

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "features/consent/user_consent_manager.h"

namespace UCM::Steps {

namespace {

const char* PlatformName() {
    // Tested first because the platform is read from the application.
    if (!Device::HasApplication()) return "this device";
    switch (Device::Application().Platform()) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhone: return "iPhone";
        case RuntimePlatform::Editor: return "Editor";
        // A platform not named above is reported as Linux.
        default: return "Linux";
    }
}

}  // namespace

Task<> AttStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    UserConsentManager::Log(std::string("ATT dialog is ignored on ") + PlatformName());
    co_return;
}

}  // namespace UCM::Steps
