/*
 * Gives the region lookups a day stamp and a check of it against the local clock, a switch for
 * their caches, a GET that is polled once a frame against a deadline, and text trimming.
 */
#include "features/consent/region/region_requests.h"

#include <fmt/format.h>

#include "engine/async/cancellation.h"
#include "engine/async/wait.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/frame_time.h"
#include "engine/device/application.h"
#include "engine/device/device.h"

namespace UCM::RegionUtility::Runtime {

std::string RegionRequests::Today() {
    const DateTime now = Clock::Now();
    return fmt::format("{:04}-{:02}-{:02}", now.Year(), now.Month(), now.Day());
}

bool RegionRequests::IsToday(std::string_view stored) {
    DateTime day;
    // Text that does not parse counts as another day, so a damaged stamp reads as out of date
    // instead of raising an error.
    if (!DateTime::TryParse(stored, day)) return false;
    const DateTime now = Clock::Now();
    return day.Year() == now.Year() && day.Month() == now.Month() && day.Day() == now.Day();
}

bool RegionRequests::CachesAllowed() {
    return !(Device::HasApplication() && Device::Application().IsDebug());
}

Task<std::optional<HttpResponse>> RegionRequests::GetWithin(std::string url, float seconds) {
    CancellationTokenSource abort;
    const double sent = FrameTime::UnscaledNow();
    Task<HttpResponse> request =
        Device::Http().Send({.method = "GET", .url = std::move(url), .timeoutSeconds = seconds}, abort.Token());
    while (!request.IsCompleted()) {
        // Completion is tested before the deadline, so an answer that is already in still counts.
        // With a limit of 10, the abort falls on the first polled frame past 10 seconds, not at 10
        // exactly.
        if (FrameTime::UnscaledNow() - sent > double(seconds)) {
            abort.Cancel();
            co_return std::nullopt;
        }
        co_await NextFrame();
    }
    co_return request.Result();
}

std::string RegionRequests::Trimmed(std::string_view text) {
    // The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
    // return.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool RegionRequests::IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

}  // namespace UCM::RegionUtility::Runtime
