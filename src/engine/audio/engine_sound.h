#pragma once

#include <memory>

#include "engine/audio/engine_note.h"
#include "engine/audio/sound_emitter.h"

class Voice;

/// A car's engine, heard while the component is enabled. Set the rpm (and, if the car has one, the throttle) every
/// frame; the note is made as it plays and glides after them. `Pitch` scales the note on top of the rpm.
class EngineSound final : public SoundEmitter {
public:
    EngineSound();
    ~EngineSound() override;

    /// Read when the sound starts.
    EngineNote::Shape shape;

    float Rpm() const { return _rpm; }
    void SetRpm(float rpm);
    float Throttle() const { return _throttle; }
    /// 0..1.
    void SetThrottle(float throttle);

    /// The car has straight-cut reverse gears: while it is also reversing, their whine sings over the note.
    bool ReverseGear() const { return _reverseGear; }
    void SetReverseGear(bool on);
    bool Reversing() const { return _reversing; }
    void SetReversing(bool on);

    bool IsPlaying() const;

    float DevicePitch() const override { return 1; }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Refresh() override;

private:
    float _rpm;
    float _throttle = 0;
    bool _reverseGear = false, _reversing = false;
    std::unique_ptr<EngineNote> _note;
    std::unique_ptr<Voice> _voice;
};
