#pragma once

#include <memory>

class AudioClip;

/// Ready-made sounds in the house style: synthesised, soft and short, with nothing that clips or clicks. Each call
/// renders the sound anew, so make each once and share the clip.
namespace StockSounds {

/// Two quick bright notes: a coin picked up.
std::shared_ptr<const AudioClip> Coin();
/// A bell on a major chord: money paid, a fare taken.
std::shared_ptr<const AudioClip> Chime();
/// A rising sparkle: something unlocked or won.
std::shared_ptr<const AudioClip> Sparkle();
/// A latch and a light swing.
std::shared_ptr<const AudioClip> DoorOpen();
/// A swing and a soft thud.
std::shared_ptr<const AudioClip> DoorClose();
/// A car horn; `variant` picks one of a few voices.
std::shared_ptr<const AudioClip> Horn(int variant = 0);
/// A long, low chord.
std::shared_ptr<const AudioClip> TrainHorn();
/// A button under the finger.
std::shared_ptr<const AudioClip> Click();
/// A panel that pops up.
std::shared_ptr<const AudioClip> Pop();
/// Something that flies past or vanishes.
std::shared_ptr<const AudioClip> Whoosh();
/// A short beep; `high` for the last of a countdown.
std::shared_ptr<const AudioClip> Beep(bool high = false);
/// A soft knock: a light collision.
std::shared_ptr<const AudioClip> Bump(int variant = 0);
/// A crash: a thump and scattering debris.
std::shared_ptr<const AudioClip> Crash();
/// A whistle up and a crackle.
std::shared_ptr<const AudioClip> Firework();
/// Tyres sliding; `variant` picks one of a few.
std::shared_ptr<const AudioClip> Squeal(int variant = 0);
/// A short tune for a level won.
std::shared_ptr<const AudioClip> WinJingle();
/// A ticking loop for a countdown, one tick a second.
std::shared_ptr<const AudioClip> CountdownLoop();
/// A calm stereo loop for the menus.
std::shared_ptr<const AudioClip> MenuLoop();
/// A livelier stereo loop for driving.
std::shared_ptr<const AudioClip> RoadLoop();

}  // namespace StockSounds
