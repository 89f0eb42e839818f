#pragma once

#include <optional>
#include <string_view>

#include "engine/async/task.h"
#include "services/time/base_get_date_time.h"

namespace Velmora::Time {

/// The time from the "Date" header of a well-known secure web site: a few quick attempts, and then it gives up.
class TimeOnline final : public BaseGetDateTime {
public:
    static constexpr int DefaultAttemptCount = 3;
    static constexpr float DefaultTimeoutSeconds = 10;

    explicit TimeOnline(std::string timeUrl);

    bool IsReliable() const override { return true; }
    /// Starts asking and returns at once.
    void TryUpdateDateTime() override;

    /// Reads an HTTP date such as "Tue, 29 Feb 2000 23:59:59 GMT" by its fixed positions; nothing for a text too short
    /// or a date that cannot be. The month comes from the sum of its second and third letters, and anything unknown
    /// is January.
    static std::optional<::DateTime> ParseDate(std::string_view header);

private:
    Task<> Request();

    std::string _timeUrl;
};

}  // namespace Velmora::Time
