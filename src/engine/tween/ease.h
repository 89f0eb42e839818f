#pragma once

/// The shape of a tween's progress over its time. Each maps 0 to 0 and 1 to 1 exactly; back eases overshoot between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    /// Blinks between start and end, `FlashCount` times in all, landing on the end.
    Flash,
};

/// How far past the end the back eases swing.
inline constexpr float BackOvershoot = 1.70158f;
/// Runs of the flash ease: start to end is one, end back to start another. Odd, so it ends at the end.
inline constexpr int FlashCount = 5;

/// The eased progress at `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);
