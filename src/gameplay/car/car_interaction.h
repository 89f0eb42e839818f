#pragma once

#include "engine/scene/component.h"

/// A car model's own cosmetic behaviour: the path follower tells it when the car stands at a stop, when a passenger has
/// boarded, when a fare is paid and when the car accelerates. Models without one simply have none.
class CarInteraction : public Component {
public:
    virtual void OnCarFullStop() = 0;
    virtual void OnPassengerBoardingComplete() = 0;
    virtual void OnPassengerDropOff() = 0;
    /// Each physics step in which the car speeds up.
    virtual void OnAcceleration() = 0;
};
