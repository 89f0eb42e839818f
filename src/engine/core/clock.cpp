/*
 * Reads the system's clocks in 100 ns ticks and keeps the one clock that the rest of the engine
 * asks. `Device` and `Install` share the static in `Installed`, which is built on first use and so
 * is ready even during static initialisation.
 */
#include "engine/core/clock.h"

#include <time.h>

#include <chrono>

namespace {

class SystemClock final : public DeviceClock {
public:
    DateTime UtcNow() const override {
        using namespace std::chrono;
        const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>>(
            system_clock::now().time_since_epoch());
        return DateTime(DateTime::UnixEpoch().Ticks() + ticks.count(), DateTimeKind::Utc);
    }

    TimeSpan LocalOffset() const override {
        const time_t now = time(nullptr);
        tm local{};
        localtime_r(&now, &local);
        return TimeSpan(std::int64_t(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
    }

    TimeSpan SinceBoot() const override {
        timespec since{};
        // Nanoseconds divided by 100 give ticks; the remainder is dropped.
        clock_gettime(CLOCK_BOOTTIME, &since);
        return TimeSpan(std::int64_t(since.tv_sec) * TimeSpan::TicksPerSecond + since.tv_nsec / 100);
    }

    double RealSeconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

std::unique_ptr<DeviceClock>& Installed() {
    static std::unique_ptr<DeviceClock> clock = std::make_unique<SystemClock>();
    return clock;
}

}  // namespace

namespace Clock {

const DeviceClock& Device() {
    return *Installed();
}

void Install(std::unique_ptr<DeviceClock> clock) {
    // Null brings the system's clock back, with `RealSeconds` starting again from zero. The
    // replaced clock is destroyed here, so a reference from `Device` must not be kept across this
    // call.
    Installed() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

}  // namespace Clock
