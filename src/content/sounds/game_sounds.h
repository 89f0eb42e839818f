#pragma once

#include <memory>
#include <vector>

class AudioClip;

namespace Sounds {

/// Every clip the game's sound player plays: soft, short and synthesised, rendered once on first use and shared.
struct GameSounds {
    using Clip = std::shared_ptr<const AudioClip>;

    Clip menuMusic, gameplayMusic;
    /// A passenger gets in; a passenger is let out.
    Clip pickUp, dropOff;
    Clip doorOpen, doorClose;
    /// A fare paid; a bill from the road; a shower of coins into the counter.
    Clip fare, bill, coinShower;
    Clip panel, vanishText, beep;
    Clip rewardedButton, crash, firework, button, carUnlock, carSelection, win;
    Clip trainHorn, reviveCountdown;
    std::vector<Clip> horns, lightCollisions, squeals;

    /// Every one-shot, each once, for a look over them all.
    std::vector<Clip> OneShots() const;
    std::vector<Clip> Loops() const;
};

/// Begins rendering every clip on a thread of its own, once; the game calls it first thing, so that the clips are
/// ready by the time the loading screen is over.
void StartRendering();
/// Every clip, waiting for the rendering to finish if it has not yet.
const GameSounds& Game();

}  // namespace Sounds
