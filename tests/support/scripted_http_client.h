#pragma once

#include <deque>
#include <functional>

#include "engine/async/task_completion_source.h"
#include "engine/core/object.h"
#include "engine/device/http.h"

/// A web client for tests of services: it sends nothing, keeps every request, and answers when and how the test says,
/// so that the order in which answers arrive is the test's to choose.
class ScriptedHttpClient final : public Object, public IHttpClient {
public:
    struct Call {
        HttpRequest request;
        TaskCompletionSource<HttpResponse> completion;
        bool answered = false;
    };

    /// Answers every request at once with what `responder` gives; without one, requests wait for `Answer`.
    void AnswerWith(std::function<HttpResponse(const HttpRequest&)> responder) { _responder = std::move(responder); }

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {}) override;
    int PendingCount() const override;

    /// Answers the call with that index, counted from the first request ever sent.
    void Answer(int index, HttpResponse response);
    /// Ends the call as the network would: no connection.
    void Fail(int index, std::string error = "Could not connect");

    const std::deque<Call>& Calls() const { return _calls; }

    static HttpResponse Ok(std::string body = {}, HttpHeaders headers = {});

private:
    std::deque<Call> _calls;
    std::function<HttpResponse(const HttpRequest&)> _responder;
};
