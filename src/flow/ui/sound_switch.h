#pragma once

namespace Game::UI {

/// What the screens change on the game's sound player: the two mixer volumes (0 to 1, as the settings keep them),
/// the global sound switch, which that player keeps itself, and the loop channel.
class ISoundSwitch {
public:
    virtual ~ISoundSwitch() = default;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSfxVolume(float volume) = 0;
    virtual bool AudioEnabled() = 0;
    /// Flips the switch and gives the new state.
    virtual bool ToggleAudioState() = 0;
    virtual void StopPlayingLoop() = 0;
};

}  // namespace Game::UI
