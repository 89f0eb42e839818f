#pragma once

#include "engine/tween/tween.h"

class SoundEmitter;

/// Tweens the emitter's volume to `volume` over `seconds`. The tween dies with the emitter; its ease, delay, time scale
/// and callbacks are set as on any other tween.
Tween FadeVolume(SoundEmitter& emitter, float volume, float seconds);
