#pragma once

/// Something that reacts when the player car nearly hits it or touches it: traffic, walkers on a crossing, trains.
class IRiskyObject {
public:
    virtual ~IRiskyObject() = default;

    virtual void OnRiskyMomentHappened() = 0;
};
