/*
 * Maps a tween's linear progress to eased progress, with one formula for each shape. Eased handles
 * both ends before choosing a formula, so the exact 0 and 1 are returned rather than computed. The
 * out shapes are the in shapes mirrored, 1 - f(1 - t), and the in-out shapes join a half of each
 * at 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InPower(float t, int power) {
    return std::pow(t, float(power));
}

float OutPower(float t, int power) {
    return 1 - std::pow(1 - t, float(power));
}

float InOutPower(float t, int power) {
    // The halves mirror each other: with power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.f, float(power - 1)) * std::pow(t, float(power))
                    : 1 - std::pow(-2 * t + 2, float(power)) / 2;
}

float InBack(float t) {
    // Negative until t reaches 1.70158 / 2.70158, about 0.63, which is the swing below the start;
    // at 1 the two factors differ by exactly 1.
    return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
}

float Flash(float t) {
    float runs = t * float(FlashCount);
    float whole = std::floor(runs);
    float part = runs - whole;
    // Even runs rise and odd runs fall: with five runs, t = 0.25 is 1.25 runs in, a quarter down
    // the second, and gives 0.75.
    return int(whole) % 2 == 0 ? part : 1 - part;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        // At 0 this formula would give 2^-10, about 0.001, so an exact start depends on the early
        // return above.
        case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::InOutBack: return t < 0.5f ? InBack(2 * t) / 2 : 1 - InBack(2 - 2 * t) / 2;
        case Ease::Flash: return Flash(t);
    }
    return t;
}
