#pragma once

#include "content/kit/person_builder.h"

class Animator;

/// The ways a built person moves, as poses on an animator: a walk, a wave, a tumble, and an idle sway whenever none
/// of those is on. Gameplay switches them by name.
namespace kit::PersonClips {

inline constexpr const char* Walking = "isWalking";
inline constexpr const char* Waving = "isWaving";
/// Sent flying: the figure turns over and over, arms and legs thrown out.
inline constexpr const char* Dead = "isDead";

/// Walk cycles a second at the animator's speed 1: a stroll of about 3 m/s in the game's scale.
inline constexpr float StepsPerSecond = 1.5f;

/// Adds an animator to the person's root with every clip, and gives it the limbs.
Animator& Animate(const PersonModel& person);

}  // namespace kit::PersonClips
