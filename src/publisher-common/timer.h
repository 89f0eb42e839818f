#pragma once

#include <chrono>
#include <functional>

namespace Corvane::Common {

/// A countdown on the wall clock: moving the system clock moves it too, as the tools expect.
class Timer {
public:
    using Clock = std::chrono::system_clock;
    using Now = std::function<Clock::time_point()>;

    explicit Timer(Clock::duration duration, Now now = Clock::now);

    bool IsWorking() const { return _now() < _threshold; }
    bool IsElapsed() const { return !IsWorking(); }
    /// Counts the whole duration down again from now.
    void Reset() { _threshold = _now() + _duration; }

private:
    Clock::duration _duration;
    Clock::time_point _threshold;
    Now _now;
};

}  // namespace Corvane::Common
