#pragma once

#include <array>

namespace CorvaneGames::Rvq3d::RiskyMoment {

/// What makes a near miss, and how its popup runs.
struct Config {
    /// Seconds a popup lasts.
    static constexpr float AnimationDuration = 1;
    /// The main near zone is the car's box grown by this much along both horizontal axes.
    static constexpr float StandardTriggerSizeDelta = 3.5f;
    static constexpr float SmallTriggerSizeDelta = 2.5f;
    /// Seconds: the longest stay in the near zone that still counts as passing by.
    static constexpr float TimeThreshold = 1;
    /// Above this squared speed of the car's body (about 31.6) a close pass is an advanced near miss.
    static constexpr float SquaredSpeedThreshold = 1000;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
