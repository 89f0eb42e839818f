/*
 * Derives expiry from a private Timer, asked afresh on each call; the clock function can be
 * replaced, for example to control time in tests.
 */
#pragma once

#include "publisher-common/expiration/expired.h"
#include "publisher-common/timer.h"

namespace Corvane::Common::Expiration {

/// Expires once, when its own countdown ends.
class Lifetime final : public IExpiration {
public:
    explicit Lifetime(Timer::Clock::duration lifetime, Timer::Now now = Timer::Clock::now)
        : _timer(lifetime, std::move(now)) {}
    bool IsExpired() const override { return !_timer.IsWorking(); }

private:
    Timer _timer;
};

}  // namespace Corvane::Common::Expiration
