/*
 * Keeps one set of clocks, which the frame loop moves through `FrameClock` and others read through
 * `FrameTime`. `BeginFrame` adds the frame's scaled time to `owed`, and each `BeginStep` that
 * returns true takes one step off it; `EndStep` then switches the readers back to the frame's
 * clocks.
 */
#include "engine/core/frame_time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_clock.h"

namespace {

constexpr double Step = 1.0 / 60;
// Frame lengths are sums of floating-point parts; a step that is owed to within this much is taken.
constexpr double StepTolerance = 1e-7;

struct Clocks {
    double now = 0, unscaledNow = 0, stepNow = 0, owed = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::int64_t count = 0;
    bool inStep = false;
};

Clocks clocks;

}  // namespace

namespace FrameTime {

float Delta() {
    return clocks.inStep ? PhysicsStep : clocks.delta;
}

double Now() {
    return clocks.inStep ? clocks.stepNow : clocks.now;
}

float UnscaledDelta() {
    return clocks.unscaledDelta;
}

double UnscaledNow() {
    return clocks.unscaledNow;
}

float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, which stops scaled time; NaN and infinity become 1.
    clocks.scale = std::isfinite(scale) ? std::max(scale, 0.f) : 1.f;
}

std::int64_t Count() {
    return clocks.count;
}

}  // namespace FrameTime

namespace FrameClock {

void Reset() {
    clocks = {};
}

void BeginFrame(double seconds) {
    seconds = std::max(seconds, 0.0);
    clocks.count++;
    clocks.unscaledDelta = float(seconds);
    clocks.unscaledNow += seconds;
    // The clamp comes before the scale: a 2 s stall at scale 0.5 adds 1/6 s, ten steps, while the
    // unscaled clock gains 2 s.
    const double scaled = std::min(seconds, LongestFrame) * clocks.scale;
    clocks.delta = float(scaled);
    clocks.now += scaled;
    clocks.owed += scaled;
}

bool BeginStep() {
    if (clocks.owed + StepTolerance < Step) return false;
    clocks.owed = std::max(clocks.owed - Step, 0.0);
    clocks.stepNow += Step;
    clocks.inStep = true;
    return true;
}

void EndStep() {
    clocks.inStep = false;
}

}  // namespace FrameClock
