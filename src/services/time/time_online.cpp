/*
 * Learns the time from the "Date" header of a web answer. Request asks for headers only, up to a
 * fixed number of attempts, and ParseDate reads the header by character position. A failed request
 * and an unreadable date both count as a failed attempt.
 */
#include "services/time/time_online.h"

#include "engine/device/device.h"
#include "engine/device/http.h"

namespace Velmora::Time {

namespace {

// Tells months apart by the sum of their second and third letters: "Mar" gives 97 + 114 = 211, so
// 3. "Jan" gives 207 and falls to the default, as does any unknown sum, so the result stays within
// 1 to 12.
int MonthOf(int letterSum) {
    switch (letterSum) {
        case 199: return 2;
        case 200: return 12;
        case 211: return 3;
        case 213: return 9;
        case 215: return 10;
        case 218: return 5;
        case 220: return 8;
        case 225: return 7;
        case 226: return 4;
        case 227: return 6;
        case 229: return 11;
        default: return 1;
    }
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

TimeOnline::TimeOnline(std::string timeUrl) : BaseGetDateTime("Online"), _timeUrl(std::move(timeUrl)) {}

void TimeOnline::TryUpdateDateTime() {
    (void)Request();
}

std::optional<::DateTime> TimeOnline::ParseDate(std::string_view header) {
    if (header.size() < 25) return std::nullopt;
    // Skips the weekday, comma and space. In what remains the day starts at 0, the month at 3, the
    // year at 7 and the time at 12.
    const std::string_view text = header.substr(5, 20);
    // The low four bits of a character code are its digit; nothing checks that it is one.
    const auto digit = [&](int index) { return static_cast<unsigned char>(text[index]) & 0x0F; };
    const auto twoDigits = [&](int index) { return digit(index) * 10 + digit(index + 1); };
    const int day = twoDigits(0);
    const int month = MonthOf(static_cast<unsigned char>(text[4]) + static_cast<unsigned char>(text[5]));
    const int year = digit(7) * 1000 + digit(8) * 100 + digit(9) * 10 + digit(10);
    const int hour = twoDigits(12), minute = twoDigits(15), second = twoDigits(18);
    // Four bits can hold up to 15, so odd characters may give values such as 165; these ranges
    // turn them away before a date is built.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return ::DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

Task<> TimeOnline::Request() {
    for (int attempt = 0; attempt < DefaultAttemptCount; attempt++) {
        std::optional<::DateTime> found;
        try {
            HttpRequest request{.method = "HEAD", .url = _timeUrl, .timeoutSeconds = DefaultTimeoutSeconds};
            HttpResponse response = co_await Device::Http().Send(std::move(request));
            if (response.IsSuccess()) found = ParseDate(response.headers.Get("Date"));
        } catch (const OperationCanceledException&) {
            // Cancellation leaves the coroutine without calling either callback, so it is not
            // taken for a failed attempt and retried.
            throw;
        } catch (...) {
            // A request that cannot be made is one more failed attempt.
        }
        if (found) {
            // Called outside the try block, so an exception from the listener is not swallowed as
            // a failed request.
            Succeed(*found);
            co_return;
        }
    }
    // Reported once, after the last attempt, so that the clock moves on by a single source.
    Fail();
}

}  // namespace Velmora::Time
