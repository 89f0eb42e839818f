/*
 * Sends real requests from the curl client to a small HTTP server run by the test. The client
 * moves on as frames run while the network needs real time, so the helpers alternate a frame with
 * a short sleep until a task ends. Network and server failures come back as a response with a
 * result kind, whereas malformed requests throw from the task. The server's request count only
 * grows within a test, and it shows what really went out.
 */
#include "platform/http/curl_http_client.h"

#include <chrono>
#include <thread>

#include "support/engine_test.h"
#include "support/http_test_server.h"

using testing::HasSubstr;
using testing::Not;

class CurlHttpClientTest : public EngineTest {
protected:
    /// Runs frames, letting real time pass for the network, until the task ends. The bound only stops a broken test.
    template <class T>
    T AwaitReal(Task<T> task) {
        // Each round sleeps at least 1 ms, so the bound comes to 20 seconds or more of real time.
        for (int frame = 0; frame < 20'000 && !task.IsCompleted(); frame++) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.Result();
    }

    HttpResponse Send(HttpRequest request) { return AwaitReal(client.Send(std::move(request))); }

    HttpTestServer server;
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, EachMethodCarriesItsHeadersAndBody) {
    server.On("/echo", {.status = 200, .headers = {{"Date", "Tue, 29 Dec 2026 08:05:03 GMT"}}, .body = "answer"});
    struct Case {
        std::string method, body, expectedBody;
    };
    // The server has the same reply for all four methods, but a HEAD answer carries no body, so
    // there the expected text is empty.
    for (const auto& [method, body, expectedBody] :
         {Case{"GET", "", "answer"}, Case{"HEAD", "", ""}, Case{"POST", "a=1&b=2", "answer"},
          Case{"PUT", "{\"x\":1}", "answer"}}) {
        int before = server.RequestCount();
        auto response =
            Send({.method = method, .url = server.Url("/echo?q=1"), .headers = {{"X-Game", "fareloop"}}, .body = body});

        EXPECT_TRUE(response.IsSuccess()) << method << ": " << response.error;
        EXPECT_EQ(response.status, 200) << method;
        EXPECT_EQ(response.body, expectedBody) << method;
        // The server sent "Date"; asking for "date" shows that header names match in any case.
        EXPECT_EQ(response.headers.Get("date"), "Tue, 29 Dec 2026 08:05:03 GMT") << method;

        ASSERT_EQ(server.RequestCount(), before + 1) << method;
        auto received = server.Requests().back();
        EXPECT_EQ(received.method, method);
        EXPECT_EQ(received.target, "/echo?q=1");
        EXPECT_EQ(received.Header("X-Game"), "fareloop") << method;
        EXPECT_EQ(received.body, body) << method;
        // Nobody waits a second for a "100 Continue" that a small server never sends.
        EXPECT_EQ(received.Header("Expect"), "") << method;
    }
}

TEST_F(CurlHttpClientTest, FollowsRedirectsToTheLastAnswerOnlyWithinTheWeb) {
    // The chain mixes a relative and an absolute target: /old leads to /middle, which leads with a
    // 301 to the full address of /new.
    server.Redirect("/old", "/middle");
    server.Redirect("/middle", server.Url("/new"), 301);
    server.On("/new", {.headers = {{"X-Final", "yes"}}, .body = "moved here"});
    server.Redirect("/loop", "/loop");
    server.Redirect("/local", "file:///etc/passwd");

    auto followed = Send({.url = server.Url("/old")});
    EXPECT_TRUE(followed.IsSuccess()) << followed.error;
    EXPECT_EQ(followed.body, "moved here");
    EXPECT_EQ(followed.url, server.Url("/new"));
    EXPECT_EQ(followed.headers.Get("X-Final"), "yes");
    EXPECT_FALSE(followed.headers.Has("Location")) << "only the last answer's headers";

    auto notFollowed = Send({.url = server.Url("/old"), .followRedirects = false});
    // With following turned off the redirect itself is the answer, its Location untouched and not
    // resolved against the server's address.
    EXPECT_EQ(notFollowed.status, 302);
    EXPECT_EQ(notFollowed.headers.Get("Location"), "/middle");

    auto endless = Send({.url = server.Url("/loop"), .maxRedirects = 3});
    EXPECT_EQ(endless.result, HttpResult::ConnectionError);
    // The count covers the whole test so far: 3 for /old, /middle and /new, 1 for the unfollowed
    // /old, and 4 for the loop.
    EXPECT_EQ(server.RequestCount(), 3 + 1 + 4) << "the first try and three redirects";

    auto local = Send({.url = server.Url("/local")});
    EXPECT_FALSE(local.IsSuccess());
    // A password file would contain "root:", so its absence shows that the redirect did not read
    // the local file.
    EXPECT_THAT(local.body, Not(HasSubstr("root:")));
}

TEST_F(CurlHttpClientTest, EveryKindOfFailureIsAResponseThatSaysSo) {
    server.On("/broken", {.status = 500, .body = "sorry"});
    server.On("/hangup", {.fault = TestReply::Fault::CloseBeforeAnswer});
    server.On("/half", {.body = std::string(1000, 'x'), .fault = TestReply::Fault::CloseMidBody});
    server.On("/garbled", {.fault = TestReply::Fault::MalformedStatus});
    HttpTestServer closed;
    std::string closedUrl = closed.Url("/");

    struct Case {
        std::string url;
        HttpResult result;
        int status;
    };
    // The status tells how far the answer came. /half breaks off after its header, so it keeps 200
    // although the result is a connection error; /hangup and /garbled never gave a usable status
    // and report 0. /nowhere has no reply set up, which the server answers with 404.
    for (const auto& [url, result, status] : {Case{server.Url("/broken"), HttpResult::ProtocolError, 500},
                                              Case{server.Url("/nowhere"), HttpResult::ProtocolError, 404},
                                              Case{server.Url("/hangup"), HttpResult::ConnectionError, 0},
                                              Case{server.Url("/half"), HttpResult::ConnectionError, 200},
                                              Case{server.Url("/garbled"), HttpResult::DataProcessingError, 0}}) {
        auto response = Send({.url = url});
        EXPECT_EQ(response.result, result) << url << ": " << response.error;
        EXPECT_EQ(response.status, status) << url;
        EXPECT_FALSE(response.IsSuccess()) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
    EXPECT_EQ(Send({.url = server.Url("/broken")}).body, "sorry") << "an error page is still readable";
}

TEST_F(CurlHttpClientTest, ASlowServerHoldsNoFrameAndATimeOutEndsTheWait) {
    server.On("/slow", {.body = "at last", .hold = true});
    auto task = client.Send({.url = server.Url("/slow")});
    // Waits until the request has reached the server. Otherwise the 30 frames below could pass
    // before it was sent and would prove nothing about a held answer.
    for (int frame = 0; frame < 20'000 && server.RequestCount() == 0; frame++) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.RequestCount(), 1);
    Step(30);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(client.PendingCount(), 1);

    // A second request to the same held page, with its own limit of 0.2 seconds. It ends alone;
    // the first one goes on waiting.
    auto timedOut = Send({.url = server.Url("/slow"), .timeoutSeconds = 0.2f});
    EXPECT_EQ(timedOut.result, HttpResult::TimedOut);

    // Only now may the server answer the first request, which must still be alive after the
    // other's time-out.
    server.Release();
    EXPECT_EQ(AwaitReal(task).body, "at last");
    EXPECT_EQ(client.PendingCount(), 0);
}

TEST_F(CurlHttpClientTest, ACancelledRequestEndsItsTaskAndItsTransfer) {
    server.On("/slow", {.hold = true});
    CancellationTokenSource cancel;
    auto byToken = client.Send({.url = server.Url("/slow")}, cancel.Token());
    auto byTask = client.Send({.url = server.Url("/slow")});
    // A few frames let both transfers get under way before they are cancelled, one through its
    // token and one through its task.
    Step(3);
    cancel.Cancel();
    byTask.Cancel();
    Step();
    EXPECT_EQ(byToken.Status(), TaskStatus::Canceled);
    EXPECT_EQ(byTask.Status(), TaskStatus::Canceled);
    // Zero pending means the transfers were given up too, not just their tasks marked as
    // cancelled.
    EXPECT_EQ(client.PendingCount(), 0);
}

TEST_F(CurlHttpClientTest, RefusesRequestsThatAreNotPlainWebRequests) {
    // Refused are schemes other than the web's, an empty address, and line breaks in a method or
    // header value, which would otherwise add lines of their own to the request.
    for (const HttpRequest& request :
         {HttpRequest{.url = "file:///etc/passwd"}, HttpRequest{.url = "ftp://127.0.0.1/x"}, HttpRequest{.url = ""},
          HttpRequest{.method = "GET /x HTTP/1.1\r\n", .url = server.Url("/")},
          HttpRequest{.url = server.Url("/"), .headers = {{"X-A", "1\r\nX-Injected: 2"}}}}) {
        auto task = client.Send(request);
        // The refusal is there without a single frame, and the exception waits in the task until
        // its result is asked for.
        ASSERT_TRUE(task.IsCompleted()) << request.url;
        EXPECT_THROW(task.Result(), ArgumentException) << request.url;
    }
    // Gives a wrongly accepted request the frames it would need to show up in the server's count.
    Step(3);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(CurlHttpClientTest, ARouterSendsRequestsElsewhereOrKeepsThemIn) {
    server.On("/time", {.body = "routed"});
    CurlHttpClient routed([&](std::string_view url) -> std::optional<std::string> {
        if (url.starts_with("https://time.example")) return server.Url(std::string(url.substr(20)));
        // No address means the request must not leave; the client then answers with a connection
        // error of its own.
        return std::nullopt;
    });

    auto answered = AwaitReal(routed.Send({.url = "https://time.example/time"}));
    EXPECT_EQ(answered.body, "routed");

    auto kept = routed.Send({.url = "https://elsewhere.example/"});
    EXPECT_FALSE(kept.IsCompleted()) << "answered on a later frame, like any request";
    auto response = AwaitReal(kept);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    // Just the routed request arrived; the other was never sent to this server.
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(CurlHttpClientTest, KeysAndTokensOfAFailedRequestStayOutOfTheLog) {
    auto response = Send({.url = server.Url("/nowhere?user=ann&token=s3cr3t&apiKey=k3y")});
    EXPECT_EQ(response.status, 404);
    // The failed request must be logged with its harmless parameter. Without this check an empty
    // log would pass the loop below.
    EXPECT_TRUE(log.Contains("user=ann"));
    for (const auto& line : log.lines) {
        EXPECT_THAT(line, Not(HasSubstr("s3cr3t")));
        EXPECT_THAT(line, Not(HasSubstr("k3y")));
    }
}

TEST(CurlHttpClientCertificates, AreCheckedAndOnlyATrustedOnePasses) {
    LogCapture log;
    Engine engine;
    HttpTestServer server(HttpTestServer::Security::SelfSigned);
    server.On("/secure", {.body = "private"});
    // Does the fixture's waiting by hand, since this test has its own engine and a server with a
    // self-signed certificate.
    auto await = [&](const Task<HttpResponse>& task) {
        for (int frame = 0; frame < 20'000 && !task.IsCompleted(); frame++) {
            engine.RunFrame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.Result();
    };

    CurlHttpClient trustingTheSystem;
    auto refused = await(trustingTheSystem.Send({.url = server.Url("/secure")}));
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_THAT(refused.error, HasSubstr("certificate"));
    EXPECT_EQ(refused.body, "");
    // The connection ends at the certificate check, before any request is sent, so the server
    // counts none.
    EXPECT_EQ(server.RequestCount(), 0);

    // The empty first argument leaves out the router; the second names the server's own
    // certificate as one to accept, which makes the same address work.
    CurlHttpClient trustingTheServer({}, server.CertificatePem());
    auto accepted = await(trustingTheServer.Send({.url = server.Url("/secure")}));
    EXPECT_TRUE(accepted.IsSuccess()) << accepted.error;
    EXPECT_EQ(accepted.body, "private");
}
