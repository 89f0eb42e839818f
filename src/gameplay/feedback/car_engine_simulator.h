#pragma once

#include "engine/scene/component.h"

/// A small rev counter for the engine note: the revs climb while the gas pedal is pressed and fall back to idle when
/// it is let go.
class CarEngineSimulator final : public Component {
public:
    float _maxRpm = 7000;
    float _idleRpm = 900;
    /// Revs gained and lost a second, each times `_accelerationValue`.
    float _accelerationSpeed = 1000;
    float _decelerationSpeed = 1200;
    float _accelerationValue = 0;

    /// Whole revs, truncated.
    int Rpm() const { return int(_rpm); }
    float Pitch() const { return _pitch; }
    bool IsGasPedalPressed() const { return _gasPedalPressing; }

    void PressGasPedal() { _gasPedalPressing = true; }
    void ReleaseGasPedal() { _gasPedalPressing = false; }
    /// For an on-screen gas button's pointer events.
    void OnPointerDown() { PressGasPedal(); }
    void OnPointerUp() { ReleaseGasPedal(); }

    void OnCreate() override;
    void OnFrame() override;

private:
    float _pitch = 1;
    bool _gasPedalPressing = false;
    float _rpm = 0;
};
