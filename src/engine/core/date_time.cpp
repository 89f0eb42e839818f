/*
 * Converts spans and dates between ticks, calendar fields and text. `DaysFromCivil` and
 * `CivilFromTicks` are inverses and carry the calendar arithmetic; the parsers read through a
 * `Scanner` and check ranges before they build a value. The Try forms report failure as false, and
 * the Parse forms turn it into a `FormatException`. Local times depend on the offset of the
 * installed device clock, read at the moment of the call.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/exceptions.h"

namespace {

constexpr std::int64_t MaxTicks = DateTime::MaxValue().Ticks();
// For a common year; the code that reads it adds the leap day. The thirteenth entry lets
// December's length come from the same subtraction as the others: 365 - 334 = 31.
constexpr std::array<int, 13> DaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// Sunday comes first to match `DateTime::DayOfWeek`, which `ParseHttpDate` compares with the index
// found here.
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month indexes the table, so callers must have checked that it is 1 to 12. February 2024
// gives 59 - 31 + 1 = 29.
int DaysInMonth(int year, int month) {
    return DaysBeforeMonth[month] - DaysBeforeMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

/// Days from 0001-01-01 to the given day, which must exist.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Counts the years completed before this one, so their leap days come from the divisions. For
    // 1970-01-01, y is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162 days, which is
    // `UnixEpoch` in ticks once multiplied by `TicksPerDay`.
    int y = year - 1;
    std::int64_t days = std::int64_t(y) * 365 + y / 4 - y / 100 + y / 400 + DaysBeforeMonth[month - 1] + day - 1;
    // The year's own leap day is not in the divisions above, and counts only once February is
    // over.
    if (month > 2 && IsLeapYear(year)) days++;
    return days;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromTicks(std::int64_t ticks) {
    // Peel off whole 400-, 100-, 4- and 1-year cycles, as the calendar repeats in them.
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    int y400 = int(n / 146097);
    n -= std::int64_t(y400) * 146097;
    // The last day of a 400-year cycle would divide to 4, as that cycle is one day longer than
    // four centuries of 36524 days. For 0400-12-31, n is 146096; capping at 3 here and for `y1`
    // below leaves year 400 and day 365 counted from zero, rather than a day in year 401.
    int y100 = std::min(int(n / 36524), 3);
    n -= std::int64_t(y100) * 36524;
    int y4 = int(n / 1461);
    n -= std::int64_t(y4) * 1461;
    int y1 = std::min(int(n / 365), 3);
    n -= std::int64_t(y1) * 365;
    int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    int dayOfYear = int(n);
    int month = 1;
    // The zero-based day of the year on which month m starts; in a leap year March starts at 60
    // instead of 59.
    auto before = [&](int m) { return DaysBeforeMonth[m - 1] + (m > 2 && IsLeapYear(year) ? 1 : 0); };
    while (month < 12 && before(month + 1) <= dayOfYear) month++;
    return {year, month, dayOfYear - before(month) + 1};
}

// For conversions between UTC and local time, which stop at the calendar's ends; `operator+`
// throws there instead.
std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, MaxTicks);
}

// The sign is written once and the magnitude is split after it, so -330 minutes becomes "-05:30"
// without a second minus on the minutes.
std::string FormatOffset(TimeSpan offset) {
    std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    char sign = minutes < 0 ? '-' : '+';
    minutes = std::abs(minutes);
    return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

std::string FormatDateTime(const DateTime& value, bool trimFraction) {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", value.Year(), value.Month(), value.Day(),
                                   value.Hour(), value.Minute(), value.Second());
    auto fraction = int(value.Ticks() % TimeSpan::TicksPerSecond);
    std::string digits = fmt::format("{:07}", fraction);
    // For 1230000 ticks this leaves "123". When every digit is zero, `find_last_not_of` returns
    // `npos`, adding 1 wraps it to 0, and the whole string goes, so no dot is written either.
    if (trimFraction) digits.erase(digits.find_last_not_of('0') + 1);
    if (!digits.empty()) text += "." + digits;
    switch (value.Kind()) {
        case DateTimeKind::Utc: text += 'Z'; break;
        case DateTimeKind::Local: text += FormatOffset(Clock::Device().LocalOffset()); break;
        case DateTimeKind::Unspecified: break;
    }
    return text;
}

/// Reads text left to right; every step either consumes what it expects or reports that it could not.
class Scanner {
public:
    // Keeps only a view, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at == _text.size(); }
    // The zero at the end lets callers compare the next character without a bounds check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : _text[_at]; }

    bool Take(char c) {
        if (Peek() != c) return false;
        _at++;
        return true;
    }

    /// Exactly `count` digits.
    bool Digits(int count, int& value) {
        // The position moves only when all the digits were read, though `value` may have changed
        // on failure.
        if (_text.size() - _at < size_t(count)) return false;
        value = 0;
        for (int i = 0; i < count; i++) {
            char c = _text[_at + i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        _at += count;
        return true;
    }

    /// One to `most` digits.
    bool Number(int most, std::int64_t& value) {
        size_t start = _at;
        // Stops quietly after `most` digits; a further digit stays in the text for the caller's
        // next step to refuse. Callers keep `most` small enough that the value cannot overflow.
        value = 0;
        while (_at - start < size_t(most) && Peek() >= '0' && Peek() <= '9') value = value * 10 + (_text[_at++] - '0');
        return _at > start;
    }

    /// A fraction of a second after the dot, in ticks; digits past the seventh are dropped.
    bool Fraction(std::int64_t& ticks) {
        size_t start = _at;
        ticks = 0;
        int used = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            if (used < 7) ticks = ticks * 10 + (_text[_at] - '0'), used++;
            _at++;
        }
        // Pads to seven places so that the digits count as ticks: "5" becomes 5000000, half a
        // second. "12345678" gives 1234567, with the 8 consumed but ignored.
        for (; used < 7; used++) ticks *= 10;
        return _at > start;
    }

    bool Word(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) return false;
        _at += word.size();
        return true;
    }

private:
    std::string_view _text;
    size_t _at = 0;
};

// Case matters. A match is consumed, while -1 leaves the scanner where it was.
template <size_t N>
int IndexOfName(Scanner& scanner, const std::array<std::string_view, N>& names) {
    for (size_t i = 0; i < N; i++)
        if (scanner.Word(names[i])) return int(i);
    return -1;
}

// Reads the date, then an optional time of at least hours and minutes, then a suffix that decides
// the kind: nothing gives unspecified, "Z" gives UTC, and an offset gives local time. `result` is
// written only on success.
bool TryParseDateTime(std::string_view text, DateTime& result) {
    Scanner in(text);
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!in.Digits(4, year) || !in.Take('-') || !in.Digits(2, month) || !in.Take('-') || !in.Digits(2, day))
        return false;
    // The month must be checked before `DaysInMonth` uses it as an index; the order of the
    // conditions sees to that.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    std::int64_t fraction = 0;
    if (in.Take('T') || in.Take(' ')) {
        if (!in.Digits(2, hour) || !in.Take(':') || !in.Digits(2, minute)) return false;
        if (in.Take(':')) {
            if (!in.Digits(2, second)) return false;
            if (in.Take('.') && !in.Fraction(fraction)) return false;
        }
        if (hour > 23 || minute > 59 || second > 59) return false;
    }
    std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction;
    if (in.AtEnd()) {
        result = DateTime(ticks);
        return true;
    }
    if (in.Take('Z')) {
        if (!in.AtEnd()) return false;
        result = DateTime(ticks, DateTimeKind::Utc);
        return true;
    }
    // Noted before the sign is consumed, since `Take` does not say afterwards which one it was.
    bool negative = in.Peek() == '-';
    if (!in.Take('+') && !in.Take('-')) return false;
    int offsetHours, offsetMinutes = 0;
    if (!in.Digits(2, offsetHours)) return false;
    // Accepts "+01:00", "+0100" and "+01"; a colon must be followed by two digits.
    if (in.Take(':') ? !in.Digits(2, offsetMinutes) : !in.AtEnd() && !in.Digits(2, offsetMinutes)) return false;
    if (!in.AtEnd() || offsetHours > 14 || offsetMinutes > 59) return false;
    std::int64_t offset = (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
    // The text's own offset is taken off to reach UTC, so 00:30 at +01:00 is 23:30 the day before.
    // The device's offset is then applied, which may differ from the one in the text.
    std::int64_t utc = ticks - (negative ? -offset : offset);
    // The tick constructor of `DateTime` checks nothing, so a moment pushed outside the calendar
    // by its offset is refused here.
    if (utc < 0 || utc > MaxTicks) return false;
    result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (std::isnan(seconds)) throw ArgumentException("A span cannot be NaN seconds");
    double ticks = std::round(seconds * double(TicksPerSecond));
    // Infinity gets past the NaN check and is caught here. The limit lies just under the largest
    // 64-bit integer, so the cast below stays in range.
    if (!(std::abs(ticks) < 9.2e18)) throw OutOfRangeException(fmt::format("{} seconds is too long a span", seconds));
    return TimeSpan(std::int64_t(ticks));
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromSeconds(milliseconds / 1000);
}

std::string TimeSpan::ToString() const {
    // The most negative span has no positive twin, so work with the magnitude as unsigned.
    std::uint64_t ticks = _ticks < 0 ? 0 - std::uint64_t(_ticks) : std::uint64_t(_ticks);
    std::string text = _ticks < 0 ? "-" : "";
    std::uint64_t days = ticks / TicksPerDay;
    // Days appear only when there are some, and the hours wrap at 24: 26 hours gives "1.02:00:00".
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", ticks / TicksPerHour % 24, ticks / TicksPerMinute % 60,
                        ticks / TicksPerSecond % 60);
    if (std::uint64_t fraction = ticks % TicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    Scanner in(text);
    bool negative = in.Take('-');
    std::int64_t first, days = 0, hours, minutes, seconds = 0, fraction = 0;
    // What follows the first number decides its meaning: "3" is three days, "1.02:30" is a day and
    // two and a half hours, and "02:30" starts with hours. Hours stop at 23, so "26:00" fails and
    // has to be written "1.02:00".
    if (!in.Number(8, first)) return false;
    if (in.AtEnd()) {
        days = first, hours = 0, minutes = 0;
    } else {
        if (in.Take('.')) {
            days = first;
            if (!in.Number(2, hours)) return false;
        } else {
            hours = first;
        }
        if (!in.Take(':') || !in.Number(2, minutes)) return false;
        if (in.Take(':')) {
            if (!in.Number(2, seconds)) return false;
            if (in.Take('.') && !in.Fraction(fraction)) return false;
        }
        if (!in.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return false;
    }
    if (days > 10'675'199) return false;
    std::int64_t ticks =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    result = TimeSpan(negative ? -ticks : ticks);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result)) throw FormatException(fmt::format("'{}' is not a time span", text));
    return result;
}

// The month is tested before `DaysInMonth` indexes its table with it, and both checks come before
// the ticks are computed.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw OutOfRangeException(fmt::format("{:04}-{:02}-{:02} is not a day of the calendar", year, month, day));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw OutOfRangeException(fmt::format("{:02}:{:02}:{:02} is not a time of day", hour, minute, second));
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

// Year, month and day each split the tick count afresh, so reading all three does the work three
// times.
int DateTime::Year() const {
    return CivilFromTicks(_ticks).year;
}
int DateTime::Month() const {
    return CivilFromTicks(_ticks).month;
}
int DateTime::Day() const {
    return CivilFromTicks(_ticks).day;
}

// An unspecified time counts as local on the way to UTC and as UTC on the way to local time. Near either end of
// the calendar the result stops at the end rather than failing.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // Local time is UTC plus the offset, so the way back subtracts it; `ToLocalTime` adds it. A
    // result clamped at an end does not convert back to the time it came from.
    return DateTime(ClampTicks(_ticks - Clock::Device().LocalOffset().Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(_ticks + Clock::Device().LocalOffset().Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToRoundTripString() const {
    return FormatDateTime(*this, false);
}
std::string DateTime::ToTrimmedIsoString() const {
    return FormatDateTime(*this, true);
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    return TryParseDateTime(text, result);
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParseDateTime(text, result)) throw FormatException(fmt::format("'{}' is not a date and time", text));
    return result;
}

DateTime DateTime::ParseHttpDate(std::string_view text) {
    Scanner in(text);
    int weekday = IndexOfName(in, DayNames);
    int day, month, year, hour, minute, second;
    // The chain stops at the first mismatch, leaving later variables unset, so `!read` has to stay
    // first in the check below. An unknown month name gives -1 + 1 = 0 and fails here, before it
    // could reach `DaysInMonth`.
    bool read = weekday >= 0 && in.Take(',') && in.Take(' ') && in.Digits(2, day) && in.Take(' ') &&
                (month = IndexOfName(in, MonthNames) + 1) > 0 && in.Take(' ') && in.Digits(4, year) && in.Take(' ') &&
                in.Digits(2, hour) && in.Take(':') && in.Digits(2, minute) && in.Take(':') && in.Digits(2, second) &&
                in.Word(" GMT") && in.AtEnd();
    if (!read || year < 1 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        throw FormatException(fmt::format("'{}' is not an HTTP date", text));
    DateTime result(year, month, day, hour, minute, second, DateTimeKind::Utc);
    // The weekday is redundant in the text and must agree with the date: 29 Dec 2026 gives 2, the
    // index of "Tue".
    if (result.DayOfWeek() != weekday) throw FormatException(fmt::format("'{}' names the wrong day of the week", text));
    return result;
}

// Subtraction and `operator+=` go through here too, so they throw at the same limits. The result
// keeps the kind of the date it started from.
DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t ticks = _ticks + span.Ticks();
    if (span.Ticks() > MaxTicks || span.Ticks() < -MaxTicks || ticks < 0 || ticks > MaxTicks)
        throw OutOfRangeException("The date would fall outside the calendar");
    return DateTime(ticks, _kind);
}
