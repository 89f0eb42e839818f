#pragma once

#include <cstdint>

#include "services/configs/config.h"

namespace Velmora::Analytics::Firebase {

/// What the product-analytics adapter sends, and how long its texts may be.
class FirebaseConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISingletonConfig {
public:
    /// Each ad impression also goes out as a purchase.
    bool SendPurchaseEventOnSendAdRevenue = false;
    bool SendCustomEvents = true;
    /// The SDK's own limits, which it enforces itself.
    std::int32_t MaxEventParametersCount = 25;
    /// Longest text of an event parameter, in 16-bit text units.
    std::int32_t MaxEventParameterValueLength = 100;
    std::int32_t MaxUserPropertiesCount = 25;
    /// Longest text of a user property, in 16-bit text units.
    std::int32_t MaxUserPropertyValueLength = 36;

    BOOST_DESCRIBE_CLASS(FirebaseConfig, (Velmora::Configs::Config, Velmora::Configs::ISingletonConfig),
                         (SendPurchaseEventOnSendAdRevenue, SendCustomEvents, MaxEventParametersCount,
                          MaxEventParameterValueLength, MaxUserPropertiesCount, MaxUserPropertyValueLength),
                         (), ())
};

}  // namespace Velmora::Analytics::Firebase
