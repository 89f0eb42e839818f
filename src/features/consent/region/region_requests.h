#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/device/http.h"

namespace UCM::RegionUtility::Runtime {

/// What the country lookup and the list download share: the local calendar day their caches are keyed by, a web
/// request with a limit on the real time it may take, and the reading of plain answers.
class RegionRequests {
public:
    /// Today's local date as "yyyy-MM-dd".
    static std::string Today();
    /// Whether a stored day parses and names today's local date.
    static bool IsToday(std::string_view stored);
    /// Debug builds skip the caches.
    static bool CachesAllowed();

    /// A GET of `url`, aborted once more than `seconds` of real time have passed since it was sent: then nothing.
    static Task<std::optional<HttpResponse>> GetWithin(std::string url, float seconds);

    /// Without the white space at either end.
    static std::string Trimmed(std::string_view text);
    static bool IsBlank(std::string_view text);
};

}  // namespace UCM::RegionUtility::Runtime
