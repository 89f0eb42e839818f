#pragma once

namespace CorvaneGames::Rvq3d {

/// When the car leaves tyre marks, and how they go.
struct SkidMarksConfig {
    /// Letting go of the gas above this speed leaves marks.
    static constexpr float MinSkidMarksSpeed = 25;
    /// Seconds a finished mark stays fully visible.
    static constexpr float DisablingDelay = 1;
    /// Seconds it then takes to fade out.
    static constexpr float DisablingDuration = 2;
    /// The car slowing down without gas leaves marks too.
    static constexpr bool LeaveSkidMarksOnAutoStop = true;
};

}  // namespace CorvaneGames::Rvq3d
