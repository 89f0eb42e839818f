#pragma once

#include <memory>

#include "engine/core/date_time.h"

/// The device's clocks. The platform installs the real ones; tests and the driver install their own, so that a run
/// can be repeated exactly.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC, now.
    virtual TimeSpan LocalOffset() const = 0;
    /// Time since the device booted; it goes on while the game sleeps and ignores changes to the date.
    virtual TimeSpan SinceBoot() const = 0;
    /// Time that really passed, from any fixed start; for measuring.
    virtual double RealSeconds() const = 0;
};

namespace Clock {

/// The installed clock; the system's until another is installed.
const DeviceClock& Device();
void Install(std::unique_ptr<DeviceClock> clock);

inline DateTime UtcNow() {
    return Device().UtcNow();
}
inline DateTime Now() {
    return (Device().UtcNow() + Device().LocalOffset()).WithKind(DateTimeKind::Local);
}
inline TimeSpan SinceBoot() {
    return Device().SinceBoot();
}

}  // namespace Clock

/// A clock that moves only when told to, for tests and the driver.
class ManualClock final : public DeviceClock {
public:
    explicit ManualClock(DateTime utcStart = DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc),
                         TimeSpan localOffset = {})
        : _utc(utcStart), _offset(localOffset) {}

    void Advance(TimeSpan span) { _utc += span, _sinceBoot += span; }
    void SetUtc(DateTime utc) { _utc = utc; }
    void SetLocalOffset(TimeSpan offset) { _offset = offset; }

    DateTime UtcNow() const override { return _utc.WithKind(DateTimeKind::Utc); }
    TimeSpan LocalOffset() const override { return _offset; }
    TimeSpan SinceBoot() const override { return _sinceBoot; }
    double RealSeconds() const override { return _sinceBoot.TotalSeconds(); }

private:
    DateTime _utc;
    TimeSpan _offset;
    TimeSpan _sinceBoot = TimeSpan::FromHours(1);
};
