/*
 * Each request becomes a stored call with its own completion source, whose task the caller awaits.
 * A responder settles it within Send; otherwise it stays pending until the test answers, fails or
 * cancels it.
 */
#include "support/scripted_http_client.h"

#include <algorithm>

Task<HttpResponse> ScriptedHttpClient::Send(HttpRequest request, CancellationToken token) {
    // A deque keeps this reference valid when later requests are appended.
    Call& call = _calls.emplace_back(Call{std::move(request), {}, false});
    Task<HttpResponse> task = call.completion.GetTask();
    if (token.CanBeCanceled()) token.Register([completion = call.completion] { completion.TrySetCanceled(); });
    if (_responder) Answer(int(_calls.size()) - 1, _responder(call.request));
    return task;
}

int ScriptedHttpClient::PendingCount() const {
    return int(
        std::ranges::count_if(_calls, [](const Call& call) { return !call.completion.GetTask().IsCompleted(); }));
}

void ScriptedHttpClient::Answer(int index, HttpResponse response) {
    // An index that was never sent throws std::out_of_range.
    Call& call = _calls.at(size_t(index));
    call.answered = true;
    if (response.url.empty()) response.url = call.request.url;
    // The Try form lets an answer come after a cancellation, which then stands.
    call.completion.TrySetResult(std::move(response));
}

void ScriptedHttpClient::Fail(int index, std::string error) {
    Answer(index, {.result = HttpResult::ConnectionError, .error = std::move(error)});
}

HttpResponse ScriptedHttpClient::Ok(std::string body, HttpHeaders headers) {
    return {.result = HttpResult::Success, .status = 200, .headers = std::move(headers), .body = std::move(body)};
}
