#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/device/http.h"

/// Web requests through the operating system's network stack. All transfers share one multiplexer that is moved on,
/// without waiting, at the start of every frame; finished requests complete their tasks there.
class CurlHttpClient final : public Object, public IHttpClient {
public:
    /// Turns the address a request names into the one to send it to, or nothing when it may not leave the process.
    using Router = std::function<std::optional<std::string>(std::string_view url)>;

    /// Without a router every address goes out as given. `trustedCertificates` (PEM) replaces the system's authorities,
    /// for tests against a server with a certificate of its own; certificates are checked either way.
    explicit CurlHttpClient(Router router = {}, std::string trustedCertificates = {});
    CurlHttpClient(const CurlHttpClient&) = delete;
    /// Cancels what is still under way.
    ~CurlHttpClient() override;

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {}) override;
    int PendingCount() const override;

    /// Moves the transfers on and completes those that have ended. The engine calls it each frame; without an engine,
    /// whoever waits calls it.
    void Poll();

private:
    struct Transfer;
    struct Impl;

    std::unique_ptr<Impl> _impl;
};
