#include "gameplay/feedback/car_engine_simulator.h"

#include <algorithm>

#include "engine/core/frame_time.h"

void CarEngineSimulator::OnCreate() {
    _rpm = _idleRpm;
}

void CarEngineSimulator::OnFrame() {
    float target = _rpm;
    if (_gasPedalPressing && _rpm <= _maxRpm)
        target = _rpm + _accelerationSpeed * _accelerationValue;
    else if (!_gasPedalPressing && _rpm > _idleRpm)
        target = _rpm - _decelerationSpeed * _accelerationValue;
    // A second's worth of change spread over the frame: revs move at a steady rate and may overshoot by one frame.
    _rpm += (target - _rpm) * std::clamp(FrameTime::Delta(), 0.f, 1.f);
}
