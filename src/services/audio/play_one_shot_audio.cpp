/*
 * Plays the bound track once through the injected manager, with no fade or cooldown, and does
 * nothing without a track.
 */
#include "services/audio/play_one_shot_audio.h"

#include "engine/inject/injector.h"
#include "services/audio/audio_manager.h"

namespace Game::Audio {

void PlayOneShotAudio::Inject(Injector& inject) {
    Component::Inject(inject);
    inject(_audioManager);
}

void PlayOneShotAudio::Play() {
    if (Track) _audioManager->PlayOnce(*Track);
}

}  // namespace Game::Audio
