#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

/// What the test server does with a request for one path.
struct TestReply {
    enum class Fault {
        None,
        /// Reads the request and closes the connection without a word.
        CloseBeforeAnswer,
        /// Promises the whole body, sends half of it and closes.
        CloseMidBody,
        /// Answers with a status line that is not HTTP.
        MalformedStatus,
    };

    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Holds the answer until `HttpTestServer::Release` or the server stops.
    bool hold = false;
    Fault fault = Fault::None;
};

/// A small web server on 127.0.0.1 at a port of the system's choosing, for tests of the web client. Each connection
/// is answered on a thread of its own, so a held answer does not stop the others. Unknown paths get 404.
class HttpTestServer {
public:
    struct Received {
        std::string method;
        /// Without the query.
        std::string path;
        std::string target;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        /// Empty when the header is absent; names compare without regard to case.
        std::string Header(std::string_view name) const;
    };

    enum class Security {
        Plain,
        /// TLS with a certificate for 127.0.0.1 made afresh and signed by itself, which no system trusts.
        SelfSigned,
    };

    explicit HttpTestServer(Security security = Security::Plain);
    HttpTestServer(const HttpTestServer&) = delete;
    ~HttpTestServer();

    int Port() const { return _port; }
    /// "http://127.0.0.1:<port>" (https for TLS) followed by the path.
    std::string Url(std::string_view path) const;
    /// The self-signed certificate in PEM form, for a client that is to trust it.
    const std::string& CertificatePem() const { return _certificatePem; }

    void On(std::string path, TestReply reply);
    /// Answers each request for the path as the function says, for services that tell requests apart by their query.
    /// It runs on the connection's thread, under the server's lock.
    void Respond(std::string path, std::function<TestReply(const Received&)> responder);
    void Redirect(std::string from, std::string to, int status = 302);
    /// Lets every held answer go, and those that come later.
    void Release();

    std::vector<Received> Requests() const;
    int RequestCount() const;

private:
    void Accept();
    class Connection;
    void Serve(Connection& connection);
    void Answer(Connection& connection, const Received& request);
    void MakeCertificate();

    Security _security;
    /// OpenSSL's context and key, kept out of this header.
    std::shared_ptr<void> _tls;
    std::string _certificatePem;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    bool _released = false;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, TestReply> _replies;
    std::map<std::string, std::function<TestReply(const Received&)>> _responders;
    std::vector<Received> _received;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};
