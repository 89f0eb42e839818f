#pragma once

#include "engine/core/math.h"

/// Something that reacts when the player car runs into it: pedestrians, trains and traffic.
class IHitable {
public:
    virtual ~IHitable() = default;

    /// `forceDirection` points from the contact to the car, not normalized.
    virtual void GotHit(Vec3 forceDirection, Vec3 contactPoint, bool isLightHit) = 0;
};
