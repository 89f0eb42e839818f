#pragma once

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

/// How the police car follows the player: distances along the route in route units, speeds in route units per second.
class PoliceChaseConfig : public Velmora::Configs::TypedConfig {
public:
    /// The gap it closes to behind a car that stands or crawls.
    float ChaseOffset = 15;
    /// The gap it keeps behind a car that drives.
    float FollowDistanceWhileMoving = 10;
    /// Over the car settings' top speed.
    float ChaseSpeedMultiplier = 1.2f;
    /// Extra speed per unit of gap beyond the one it wants.
    float RubberBandFactor = 1;
    /// The player is slow enough to be arrested at or below this speed...
    float ArrestSpeedThreshold = 2;
    /// ...and this close in front of the police car.
    float ArrestDistanceThreshold = 8;

    BOOST_DESCRIBE_CLASS(PoliceChaseConfig, (Velmora::Configs::TypedConfig),
                         (ChaseOffset, FollowDistanceWhileMoving, ChaseSpeedMultiplier, RubberBandFactor,
                          ArrestSpeedThreshold, ArrestDistanceThreshold),
                         (), ())
};
