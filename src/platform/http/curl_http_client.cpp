/*
 * Runs web requests on libcurl's multi interface without blocking a frame: Send checks and routes
 * a request, queues it and returns a task, and Poll later moves the sockets on and completes the
 * tasks that have ended. Each request lives in a Transfer that curl points into, so shared
 * pointers keep it alive until its handle has left the multi handle. Cancelling only completes the
 * task; the next Poll clears the rest away. An engine module polls the clients that have sent
 * something, and without an engine the caller has to.
 */
#include "platform/http/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/async/task_completion_source.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/device/secrets.h"
#include "engine/engine.h"

namespace {

/// Moves every live client on at the start of each frame.
class HttpPump final : public EngineModule {
public:
    // Send calls this for each request it accepts, so a client already listed is left alone; a
    // second entry would poll it twice a frame.
    void Watch(CurlHttpClient& client) {
        for (const auto& watched : _clients)
            if (watched.Get() == &client) return;
        _clients.emplace_back(client);
    }

    void BeginFrame() override {
        std::erase_if(_clients, [](const Ref<CurlHttpClient>& client) { return !client; });
        // A copy, as finishing a request may start another on a new client.
        auto clients = _clients;
        // A reference turns empty once its client is destroyed, which polling an earlier one may
        // cause, so each is tested right before its call.
        for (const auto& client : clients)
            if (client) Log::Guarded([&] { client->Poll(); });
    }

private:
    std::vector<Ref<CurlHttpClient>> _clients;
};

// curl_global_init has to come before other curl calls and is not thread-safe in every build, so
// the first client runs it and later ones pass through.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

/// Why a request cannot be made, or nothing when it can.
std::optional<std::string> Problem(const HttpRequest& request) {
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://"))
        return fmt::format("'{}' is not an http or https address.", Secrets::RedactUrl(request.url));
    // Only A to Z passes, so "get" is refused and Configure can compare with upper-case names
    // exactly.
    if (request.method.empty() || !std::ranges::all_of(request.method, [](char c) { return c >= 'A' && c <= 'Z'; }))
        return fmt::format("'{}' is not a request method.", request.method);
    // A line break inside a name or value would end the header early and turn the rest into a
    // header of its own.
    auto breaksLine = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    if (breaksLine(request.url)) return std::string("A web address may not hold a line break.");
    for (const auto& [name, value] : request.headers.Lines())
        if (name.empty() || breaksLine(name) || breaksLine(value) || name.find(':') != std::string::npos)
            return fmt::format("The request header '{}' is not a single line.", name);
    return std::nullopt;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

struct CurlHttpClient::Transfer {
    ~Transfer() {
        // The handle goes before the header list it still points to. Detach must have taken it out
        // of the multi handle by now; a refused request has neither.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;
    /// Safe to log.
    std::string shownUrl;
    HttpResponse response;
    // Filled by curl when it has more to say than the result code; a zero first byte means it
    // wrote nothing.
    char errorText[CURL_ERROR_SIZE] = {};
    TaskCompletionSource<HttpResponse> completion;
    CancellationToken token;
    int cancelTicket = -1;
    // Set when the router gave no address: the answer is already filled in, there is no curl
    // handle, and the next Poll delivers it.
    bool refused = false;
};

struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    Router router;
    std::string trustedCertificates;
    std::vector<std::shared_ptr<Transfer>> transfers;

    static size_t OnBody(char* data, size_t size, size_t count, void* transfer) {
        static_cast<Transfer*>(transfer)->response.body.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* context) {
        auto& response = static_cast<Transfer*>(context)->response;
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // Each answer along the redirects starts afresh: the last one's headers are the response's.
            response.headers = {};
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            // The first colon splits, so "X-Time: 10:30" becomes "X-Time" and "10:30"; the blank
            // line that ends the headers has no colon and is passed over.
            response.headers.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return size * count;
    }

    void Configure(Transfer& transfer, const std::string& url) {
        CURL* easy = transfer.easy;
        const HttpRequest& request = transfer.request;
        // curl copies the address, so the caller's string may go after this call. The body, the
        // header list and the certificates are not copied and must stay in place until the
        // transfer ends.
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Only the web: a redirect must not lead to a local file or another protocol.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!trustedCertificates.empty()) {
            curl_blob authorities{trustedCertificates.data(), trustedCertificates.size(), CURL_BLOB_NOCOPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &authorities);
        }
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
        // curl takes -1 as no limit, so a negative value becomes 0, which lets no redirect
        // through.
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(std::max(0, request.maxRedirects)));
        // curl counts in milliseconds, so 2.5 seconds become 2500; zero or less becomes 0, which
        // curl takes as no time limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(std::max(0.f, request.timeoutSeconds) * 1000));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Fareloop");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

        const std::string& method = request.method;
        if (method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (method == "GET" && request.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (method == "POST" || method == "PUT" || method == "PATCH" || !request.body.empty()) {
            // curl's POST mode carries the body for other methods too, and the custom name below
            // replaces only the word on the request line: a PUT, or a GET with a body, goes out
            // this way.
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        } else {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        }

        for (const auto& [name, value] : request.headers.Lines()) {
            // "Name;" is how an empty value is sent rather than the header dropped.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
        }
        // No waiting for "100 Continue" before a body is sent.
        if (!request.headers.Has("Expect")) transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    }

    void Finish(Transfer& transfer, CURLcode code) {
        HttpResponse& response = transfer.response;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        if (char* effective = nullptr;
            curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            response.url = effective;

        std::string detail = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        switch (code) {
            case CURLE_OK:
                // curl reports a received error page as CURLE_OK, so the status decides: 404 gives
                // ProtocolError with "HTTP 404", while 304 or a redirect left unfollowed is a
                // Success.
                response.result = status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
                if (status >= 400) response.error = fmt::format("HTTP {}", status);
                break;
            case CURLE_OPERATION_TIMEDOUT:
                response.result = HttpResult::TimedOut;
                response.error = detail;
                break;
            // The request's own scheme was checked before it left, so an unsupported protocol is the server's doing:
            // a status line that is not HTTP, or a redirect away from the web.
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_WEIRD_SERVER_REPLY:
            case CURLE_BAD_CONTENT_ENCODING:
                response.result = HttpResult::DataProcessingError;
                response.error = detail;
                break;
            // Everything else lands here, including a failed certificate check and too many
            // redirects.
            default:
                response.result = HttpResult::ConnectionError;
                response.error = detail;
                break;
        }
        if (!response.IsSuccess())
            Log::Info("{} {} failed: {}", transfer.request.method, transfer.shownUrl, response.error);
    }

    // A refused request was never added to the multi handle. Exchanging the ticket for -1 keeps a
    // second call from unregistering it again.
    void Detach(Transfer& transfer) {
        if (transfer.easy && !transfer.refused) curl_multi_remove_handle(multi, transfer.easy);
        if (transfer.cancelTicket >= 0) transfer.token.Unregister(std::exchange(transfer.cancelTicket, -1));
    }
};

CurlHttpClient::CurlHttpClient(Router router, std::string trustedCertificates) : _impl(std::make_unique<Impl>()) {
    InitializeCurlOnce();
    _impl->multi = curl_multi_init();
    _impl->router = std::move(router);
    _impl->trustedCertificates = std::move(trustedCertificates);
}

// The handles leave the multi handle before it is cleaned up, as libcurl asks, and the tasks are
// cancelled last, since a waiter may resume at once.
CurlHttpClient::~CurlHttpClient() {
    auto transfers = std::move(_impl->transfers);
    _impl->transfers.clear();
    for (auto& transfer : transfers) _impl->Detach(*transfer);
    curl_multi_cleanup(_impl->multi);
    for (auto& transfer : transfers) transfer->completion.TrySetCanceled();
}

// A malformed request fails through the returned task instead of a throw. That check and the one
// for a cancelled token come first, so such requests reach neither the router nor curl.
Task<HttpResponse> CurlHttpClient::Send(HttpRequest request, CancellationToken token) {
    auto transfer = std::make_shared<Transfer>();
    Task<HttpResponse> task = transfer->completion.GetTask();
    if (auto problem = Problem(request)) {
        transfer->completion.TrySetException(std::make_exception_ptr(ArgumentException(*problem)));
        return task;
    }
    if (token.IsCancellationRequested()) {
        transfer->completion.TrySetCanceled();
        return task;
    }

    transfer->shownUrl = Secrets::RedactUrl(request.url);
    std::optional<std::string> url = request.url;
    if (_impl->router) url = _impl->router(request.url);
    transfer->request = std::move(request);
    transfer->token = token;

    if (!url) {
        // Answered like an unreachable host, at the next frame as any answer would be.
        transfer->refused = true;
        transfer->response.result = HttpResult::ConnectionError;
        transfer->response.error = "No address is given for this request, so it does not leave the game.";
        transfer->response.url = transfer->request.url;
    } else {
        transfer->easy = curl_easy_init();
        _impl->Configure(*transfer, *url);
        // Only queues the transfer; curl_multi_perform in Poll sends it.
        curl_multi_add_handle(_impl->multi, transfer->easy);
    }

    if (token.CanBeCanceled()) {
        std::weak_ptr<Transfer> weak = transfer;
        // A weak pointer, so that a long-lived token does not keep the transfer and its body
        // alive. The callback leaves curl alone: the next Poll finds the completed task and
        // detaches the handle.
        transfer->cancelTicket = token.Register([weak] {
            if (auto canceled = weak.lock()) canceled->completion.TrySetCanceled();
        });
    }
    _impl->transfers.push_back(transfer);
    if (Engine::Exists()) Engine::Module<HttpPump>().Watch(*this);
    return task;
}

// Refused and cancelled requests still count until the next Poll drops them.
int CurlHttpClient::PendingCount() const {
    return int(_impl->transfers.size());
}

void CurlHttpClient::Poll() {
    // Every handle in the multi belongs to a transfer: with none there is nothing to move on.
    if (_impl->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(_impl->multi, &running);

    // Holds the transfers alive once they are off the client's list. With one request done, one
    // cancelled and one still running, the first two land here and the third stays listed; setting
    // the cancelled one's result then changes nothing, as its task is already completed.
    std::vector<std::shared_ptr<Transfer>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_impl->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::ranges::find_if(_impl->transfers,
                                       [&](const auto& each) { return each->easy == message->easy_handle; });
        if (it == _impl->transfers.end()) continue;
        // Read out now, because the message is only valid until the handle is removed from the
        // multi handle, which Detach does further down.
        _impl->Finish(**it, message->data.result);
        finished.push_back(*it);
    }
    for (auto& transfer : _impl->transfers) {
        // Refused requests, and those whose task was cancelled by its token or by the awaiting side.
        bool abandoned = transfer->completion.GetTask().IsCompleted();
        if ((transfer->refused || abandoned) && std::ranges::find(finished, transfer) == finished.end())
            finished.push_back(transfer);
    }

    std::erase_if(_impl->transfers,
                  [&](const auto& each) { return std::ranges::find(finished, each) != finished.end(); });
    for (auto& transfer : finished) _impl->Detach(*transfer);
    // Last, as a waiter resumes at once and may start new requests.
    for (auto& transfer : finished) transfer->completion.TrySetResult(std::move(transfer->response));
}
