#pragma once

#include <string>

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

/// How the player's car drives. Speeds are route units per second; the rates are per second too.
class CarConfig : public Velmora::Configs::TypedConfig, public Velmora::Configs::IABGroupConfig {
public:
    /// The A/B group the asset belongs to.
    std::string ABGroupId = "local_config";
    const std::string& GetABGroupId() const override { return ABGroupId; }
    /// Releasing the finger never slows the car below this outside a stop.
    float MinSpeed = 2;
    float MaxSpeed = 35;
    /// Acceleration while the finger is down.
    float MovementSpeed = 20;
    /// Deceleration after the finger is lifted.
    float BrakingSpeed = 45;

    BOOST_DESCRIBE_CLASS(CarConfig, (Velmora::Configs::TypedConfig, Velmora::Configs::IABGroupConfig),
                         (ABGroupId, MinSpeed, MaxSpeed, MovementSpeed, BrakingSpeed), (), ())
};
