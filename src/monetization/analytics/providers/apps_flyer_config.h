#pragma once

#include <string>

#include "services/configs/config.h"

namespace Velmora::Analytics::AppsFlyer {

/// How the attribution SDK is started and which events it hears.
class AppsFlyerConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISingletonConfig {
public:
    /// The SDK's developer key: never logged or noted.
    std::string DevKey;
    std::string AppID;
    /// Ids for other platforms; this one does not read them.
    std::string UWPAppID;
    std::string MacOSAppID;
    /// Ask the SDK where the install came from.
    bool GetConversionData = false;
    /// Forward only the events whose names start with `CustomEventFilter`.
    bool IsEnableCustomEventFilter = false;
    std::string CustomEventFilter = "af_";

    BOOST_DESCRIBE_CLASS(AppsFlyerConfig, (Velmora::Configs::Config, Velmora::Configs::ISingletonConfig),
                         (DevKey, AppID, UWPAppID, MacOSAppID, GetConversionData, IsEnableCustomEventFilter,
                          CustomEventFilter),
                         (), ())
};

}  // namespace Velmora::Analytics::AppsFlyer
