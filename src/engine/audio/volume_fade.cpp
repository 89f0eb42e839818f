/*
 * Binds a float tween to the emitter's volume through two lambdas that hold the emitter by
 * reference.
 */
#include "engine/audio/volume_fade.h"

#include "engine/audio/sound_emitter.h"
#include "engine/tween/tweens.h"

Tween FadeVolume(SoundEmitter& emitter, float volume, float seconds) {
    return Tweens::Float(
        emitter, [&emitter] { return emitter.Volume(); }, [&emitter](float value) { emitter.SetVolume(value); }, volume,
        seconds);
}
