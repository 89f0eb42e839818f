#pragma once

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

/// How fast the arrest gauge over the player's car fills.
class PoliceArrestConfig : public Velmora::Configs::TypedConfig {
public:
    /// Gauge per second; it empties at half this rate.
    float ArrestProgressSpeed = 0.5f;

    BOOST_DESCRIBE_CLASS(PoliceArrestConfig, (Velmora::Configs::TypedConfig), (ArrestProgressSpeed), (), ())
};
