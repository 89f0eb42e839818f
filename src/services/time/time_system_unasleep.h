#pragma once

#include <memory>

#include "engine/reflect/describe.h"
#include "services/time/base_get_date_time.h"

namespace Velmora::Time {

/// The last trusted time and the boot clock's reading at that moment.
struct DateTimeUnasleepData {
    ::DateTime Time;
    /// Seconds since the device booted.
    double Unasleep = 0;

    static void Annotate(ShapeNotes& notes);
};
BOOST_DESCRIBE_STRUCT(DateTimeUnasleepData, (), (Time, Unasleep))

/// The time as the last trusted time plus what the boot clock counted since. The boot clock goes on while the game is
/// closed and ignores the device's date setting; after a restart it reads less than the anchor, and the anchor itself
/// is the answer. It always answers, at once.
class TimeSystemUnasleep final : public BaseGetDateTime {
public:
    /// Reads the boot clock; -1 where there is none.
    class ITimeSystemUnasleep {
    public:
        virtual ~ITimeSystemUnasleep() = default;
        virtual double GetTimeUnasleep() = 0;
    };

    explicit TimeSystemUnasleep(std::unique_ptr<ITimeSystemUnasleep> bootClock = nullptr);
    ~TimeSystemUnasleep() override;

    void TryUpdateDateTime() override;
    std::string GetDataForSave(::DateTime dateTime) override;
    void SetDataForSave(const std::string& rawData) override;

    const DateTimeUnasleepData& State() const { return _state; }

private:
    DateTimeUnasleepData NewState();

    std::unique_ptr<ITimeSystemUnasleep> _bootClock;
    DateTimeUnasleepData _state;
};

/// The device's boot clock.
class TimeSystemUnasleepDevice final : public TimeSystemUnasleep::ITimeSystemUnasleep {
public:
    double GetTimeUnasleep() override;
};

/// A device without a boot clock.
class TimeSystemUnasleepFake final : public TimeSystemUnasleep::ITimeSystemUnasleep {
public:
    double GetTimeUnasleep() override { return -1; }
};

}  // namespace Velmora::Time
