#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CarEngineSimulator;
class EngineSound;

/// Hands the rev counter's revs and pitch to the engine note, only when they change.
class SetRPMToEngine final : public Component {
public:
    /// Pitch changes smaller than this are not passed on.
    static constexpr float Threshold = 0.01f;

    Ref<EngineSound> engineSound;
    Ref<CarEngineSimulator> _carEngineSimulator;

    /// Puts the note back to the revs it had when the bridge started.
    void SetRpm();
    /// Flips the rev limiter: while it is on, the note never goes past the top revs of its shape.
    void SetRmpLimit();
    /// Flips whether the engine has reverse gears that whine.
    void ReverseGearCheckbox();
    /// Flips whether the car is reversing, which the whine of the reverse gears follows.
    void Reversing();
    bool RpmLimit() const { return _rpmLimit; }

    void OnStart() override;
    void OnFrame() override;

private:
    int Limited(int rpm) const;

    int _rpm = 0;
    int _savedRpm = 0;
    float _pitch = 1;
    bool _rpmLimit = false;
};
