/*
 * Sends the web requests through the device's HTTP client as coroutines. The two calls fail
 * differently: a GET is retried and throws after its last attempt, while a POST is sent once, logs
 * its error and gives back empty text.
 */
#include "services/online-tables/web_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/io_exception.h"

// The address is taken by value so that it lives in the coroutine and outlasts the caller's string
// across each wait.
Task<std::string> WebService::Get(std::string url, int attempts) {
    std::string error;
    // A count of zero or less still makes one request, so the error thrown below is never blank
    // for want of an attempt.
    for (int attempt = 0; attempt < std::max(attempts, 1); attempt++) {
        HttpResponse response =
            co_await Device::Http().Send(HttpRequest{.method = "GET", .url = url, .timeoutSeconds = TimeoutSeconds});
        if (response.IsSuccess()) co_return response.body;
        error = response.error.empty() ? "status " + std::to_string(response.status) : response.error;
    }
    throw IOException("The request to " + url + " failed: " + error);
}

Task<std::string> WebService::PostRequest(std::string url, std::map<std::string, std::optional<std::string>> body,
                                          std::map<std::string, std::string> headers) {
    std::vector<std::pair<std::string, std::string>> fields;
    // The map hands out its fields sorted by name, so the form's order does not depend on how the
    // caller filled it.
    for (const auto& [name, value] : body) fields.emplace_back(name, value.value_or("null"));
    HttpRequest request{.method = "POST", .url = url, .body = FormBody(fields), .timeoutSeconds = 10};
    request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    for (const auto& [name, value] : headers) request.headers.Set(name, value);
    HttpResponse response = co_await Device::Http().Send(std::move(request));
    if (response.IsSuccess()) co_return response.body;
    Log::Error("Encountered error while downloading: <color=blue>{}</color>: {}", url, response.error);
    co_return std::string();
}
