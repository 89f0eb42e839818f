/*
 * Polls the simulator every frame and forwards revs and pitch to the engine sound when they differ
 * from the values remembered in _rpm and _pitch. The public switches act on the sound directly,
 * between those frames.
 */
#include "gameplay/feedback/set_rpm_to_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/engine_sound.h"
#include "gameplay/feedback/car_engine_simulator.h"

void SetRPMToEngine::OnStart() {
    // After every creation hook, so the simulator already stands at idle.
    if (!_carEngineSimulator) return;
    _pitch = _carEngineSimulator->Pitch();
    _rpm = _savedRpm = _carEngineSimulator->Rpm();
}

void SetRPMToEngine::OnFrame() {
    if (!_carEngineSimulator || !engineSound) return;
    const int rpm = _carEngineSimulator->Rpm();
    // The unlimited revs are compared and remembered: under a limit of 7000, a move from 7500 to
    // 7600 sends 7000 again.
    if (rpm != _rpm) {
        engineSound->SetRpm(float(Limited(rpm)));
        _rpm = rpm;
    }
    const float pitch = _carEngineSimulator->Pitch();
    // Measured from the pitch last sent, so small steps add up: from 1.000 in steps of 0.004, the
    // third one is sent.
    if (std::fabs(_pitch - pitch) > Threshold) {
        engineSound->SetPitch(pitch);
        _pitch = pitch;
    }
}

void SetRPMToEngine::SetRpm() {
    if (engineSound) engineSound->SetRpm(float(Limited(_savedRpm)));
}

void SetRPMToEngine::SetRmpLimit() {
    _rpmLimit = !_rpmLimit;
    // Switching the limiter on lowers the note at once, since OnFrame sends nothing while the revs
    // stand still.
    if (engineSound && _rpmLimit) engineSound->SetRpm(std::min(engineSound->Rpm(), engineSound->shape.maxRpm));
}

void SetRPMToEngine::ReverseGearCheckbox() {
    if (engineSound) engineSound->SetReverseGear(!engineSound->ReverseGear());
}

void SetRPMToEngine::Reversing() {
    if (engineSound) engineSound->SetReversing(!engineSound->Reversing());
}

int SetRPMToEngine::Limited(int rpm) const {
    return _rpmLimit && engineSound ? std::min(rpm, int(engineSound->shape.maxRpm)) : rpm;
}
