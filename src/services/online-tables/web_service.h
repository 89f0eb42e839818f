#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/object.h"

/// The balance tables' web requests. A failed request is an error, never an empty body, so that callers fall back to
/// what they have cached.
class WebService final : public Object {
public:
    /// Seconds each attempt may take.
    float TimeoutSeconds = 10;

    /// The body of the first of up to `attempts` GET requests that succeeds; `IOException` after the last failure.
    Task<std::string> Get(std::string url, int attempts = 1);
    /// Posts the fields as a form with the given headers; the body on success, else the empty text, with the error
    /// logged. An absent value is sent as "null".
    Task<std::string> PostRequest(std::string url, std::map<std::string, std::optional<std::string>> body,
                                  std::map<std::string, std::string> headers = {});
};
