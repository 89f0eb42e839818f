#pragma once

#include "publisher-common/availability/available.h"
#include "publisher-common/timer.h"

namespace Corvane::Common::Availability {

/// Available while its own countdown runs, then no longer known; never unavailable.
class Temporary final : public IAvailability {
public:
    explicit Temporary(Timer::Clock::duration lifetime, Timer::Now now = Timer::Clock::now)
        : _timer(lifetime, std::move(now)) {}
    bool IsUndefined() const override { return !_timer.IsWorking(); }
    bool IsAvailable() const override { return _timer.IsWorking(); }

private:
    Timer _timer;
};

}  // namespace Corvane::Common::Availability
