#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/configs/config.h"

namespace Velmora::Analytics::AppMetrica {

/// How the event-analytics SDK is started, and which events it uploads at once.
class AppMetricaConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISingletonConfig {
public:
    /// The SDK's application key: never logged or noted.
    std::string ApiKey;
    /// Forward the engine's exception log lines.
    bool ExceptionsReporting = true;
    std::uint32_t SessionTimeoutSec = 300;
    bool LocationTracking = false;
    /// Always on in debug builds.
    bool Logs = false;
    bool FirstActivationAsUpdate = true;
    bool DataSendingEnable = true;
    /// After these events the SDK uploads its buffer at once.
    std::vector<std::string> ForcedEvents;

    BOOST_DESCRIBE_CLASS(AppMetricaConfig, (Velmora::Configs::Config, Velmora::Configs::ISingletonConfig),
                         (ApiKey, ExceptionsReporting, SessionTimeoutSec, LocationTracking, Logs,
                          FirstActivationAsUpdate, DataSendingEnable, ForcedEvents),
                         (), ())
};

}  // namespace Velmora::Analytics::AppMetrica
