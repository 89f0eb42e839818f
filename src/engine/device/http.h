#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

/// Header lines in the order they were given or received. Names compare without regard to case.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<std::pair<std::string, std::string>> lines) : _lines(lines) {}

    void Add(std::string name, std::string value) { _lines.emplace_back(std::move(name), std::move(value)); }
    /// Replaces every line of that name with one.
    void Set(std::string name, std::string value);
    bool Has(std::string_view name) const;
    /// The value of the first line of that name; empty when there is none.
    std::string_view Get(std::string_view name) const;

    const std::vector<std::pair<std::string, std::string>>& Lines() const { return _lines; }
    bool Empty() const { return _lines.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> _lines;
};

/// Percent-encodes everything but letters, digits and "-._~", for a value inside an address or a form.
std::string PercentEncode(std::string_view text);
/// "name=value&..." with both sides percent-encoded, the body of an "application/x-www-form-urlencoded" post.
std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields);

struct HttpRequest {
    /// "GET", "HEAD", "POST", "PUT" or another method in capitals.
    std::string method = "GET";
    /// http or https only.
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// The whole exchange, redirects included; 0 waits for ever.
    float timeoutSeconds = 30;
    bool followRedirects = true;
    int maxRedirects = 10;
};

enum class HttpResult {
    Success,
    /// No answer: the host could not be reached, the connection broke, the certificate did not check out.
    ConnectionError,
    TimedOut,
    /// An answer whose status is 400 or more.
    ProtocolError,
    /// An answer that could not be read: a malformed status or header line, a body that does not decode.
    DataProcessingError,
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    /// 0 when no answer arrived.
    int status = 0;
    /// Those of the last answer, after redirects.
    HttpHeaders headers;
    std::string body;
    /// Empty on success.
    std::string error;
    /// Where the answer came from, after redirects.
    std::string url;

    bool IsSuccess() const { return result == HttpResult::Success; }
};

/// The device's web requests. A request never blocks the frame: it goes on in the background and its task completes
/// at the start of a later frame, when the platform looks at the network. Certificates are always checked.
///
/// Main thread only. The task fails only for a request that cannot be made (an address that is not http or https, a
/// header with a line break) or when it is cancelled; every network outcome, time-outs and error statuses included, is
/// a response.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {}) = 0;

    /// Requests started and not yet answered.
    virtual int PendingCount() const = 0;
};
