#pragma once

#include "engine/scene/component.h"

namespace Game::Audio {

class DefaultAudioTrack;
class IAudioManager;

/// Lets a control or an animation play one sound: content binds `Track` and calls `Play`.
class PlayOneShotAudio final : public Component {
public:
    void Inject(Injector& inject) override;
    void Play();

    DefaultAudioTrack* Track = nullptr;

private:
    IAudioManager* _audioManager = nullptr;
};

}  // namespace Game::Audio
