#pragma once

#include <string>

namespace UI::InfoDialog {

class ISystemMessageManager;

/// The standard toasts.
struct MessageExtension {
    static inline const std::string NO_INTERNET_CONNECTION = "No internet connection";
    static inline const std::string NO_AD_AVAILABLE = "No AD available";

    /// What every rewarded-ad button shows when the ad was skipped or failed: "No AD available" while the device has
    /// a network, else "No internet connection".
    static void NoAdAvailableMessage(ISystemMessageManager& systemMessageManager);
};

}  // namespace UI::InfoDialog
