#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// A length of time in 100 ns ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromDays(int days) { return TimeSpan(days * TicksPerDay); }
    static constexpr TimeSpan FromHours(int hours) { return TimeSpan(hours * TicksPerHour); }
    static constexpr TimeSpan FromMinutes(int minutes) { return TimeSpan(minutes * TicksPerMinute); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return double(_ticks) / TicksPerMillisecond; }
    double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    double TotalHours() const { return double(_ticks) / TicksPerHour; }
    double TotalDays() const { return double(_ticks) / TicksPerDay; }
    /// The whole days, and what is left of hours, minutes and seconds, all with the sign of the span.
    int Days() const { return int(_ticks / TicksPerDay); }
    int Hours() const { return int(_ticks / TicksPerHour % 24); }
    int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(_ticks / TicksPerSecond % 60); }

    /// "[-][d.]hh:mm:ss[.fffffff]", the constant form.
    std::string ToString() const;
    /// Reads the constant form; the seconds may be left out, and a bare number is days. Throws `FormatException`.
    static TimeSpan Parse(std::string_view text);
    static bool TryParse(std::string_view text, TimeSpan& result);

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks + b._ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks - b._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return _ticks += other._ticks, *this; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return _ticks -= other._ticks, *this; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment in 100 ns ticks from 0001-01-01 00:00, with a note of whether it is UTC or local time.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {}
    /// Throws `OutOfRangeException` for a day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(3'155'378'975'999'999'999); }
    /// 1970-01-01 in UTC.
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, DateTimeKind::Utc); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(_ticks / TimeSpan::TicksPerSecond % 60); }
    /// 0 for Sunday.
    int DayOfWeek() const { return int((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }

    /// Through the device clock's offset from UTC.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    /// The round-trip pattern "o": "2026-12-29T08:05:03.1234567Z" for UTC, "+01:00" for local, nothing for unspecified.
    std::string ToRoundTripString() const;
    /// As the save files write dates: the round-trip form without trailing zeros of the fraction (and without the
    /// dot when nothing is left).
    std::string ToTrimmedIsoString() const;
    /// Reads the round-trip form, the trimmed form, or a date alone; an offset is converted to local time, "Z" gives
    /// UTC. Throws `FormatException` for anything else.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);
    /// An HTTP date: "Tue, 29 Dec 2026 08:05:03 GMT". Throws `FormatException`.
    static DateTime ParseHttpDate(std::string_view text);

    /// Throws `OutOfRangeException` past either end.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    /// By ticks alone, as the kinds are only notes.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
