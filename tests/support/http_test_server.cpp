/*
 * Answers HTTP requests from replies that a test sets by path. One thread accepts connections, and
 * each connection runs on its own thread: it reads a single request, records it, picks the reply
 * and closes. Replies, responders and recorded requests are shared with the test under one mutex,
 * and a condition variable wakes held answers on release or stop. Waits for data or for new
 * connections last 20 ms at a time, so that the threads notice when the server stops.
 */
#include "support/http_test_server.h"

#include "support/self_signed_certificate.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// The casts matter because std::tolower is undefined for negative values, which a plain char above
// 127 may have.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A status that is not listed still gets a phrase, so a test may use any number.
std::string_view Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 307: return "Temporary Redirect";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Whatever";
    }
}

}  // namespace

/// One accepted socket, plain or wrapped in TLS.
class HttpTestServer::Connection {
public:
    // Makes the TLS handshake when there is a context, which is why Accept builds this object on
    // the connection's thread: a slow client then holds up just itself.
    Connection(int socket, SSL_CTX* tls, const std::atomic<bool>& stopping) : _socket(socket), _stopping(stopping) {
        if (!tls) return;
        _ssl = SSL_new(tls);
        SSL_set_fd(_ssl, _socket);
        // A client that refuses the certificate ends the handshake here.
        _broken = SSL_accept(_ssl) != 1;
    }
    Connection(const Connection&) = delete;
    ~Connection() {
        if (_ssl) {
            // OpenSSL does not allow a shutdown after a failed handshake.
            if (!_broken) SSL_shutdown(_ssl);
            SSL_free(_ssl);
        }
        ::close(_socket);
    }

    /// Appends what arrives to `data`; false once the peer is gone or the server stops.
    bool Receive(std::string& data) {
        char buffer[4096];
        while (!_broken && !_stopping) {
            // OpenSSL may hold decrypted bytes from an earlier read. Poll sees only the socket and
            // would wait for data that is already here, so it is skipped then.
            if (!_ssl || SSL_pending(_ssl) == 0) {
                pollfd waiting{_socket, POLLIN, 0};
                int ready = ::poll(&waiting, 1, 20);
                // Nothing came within 20 ms, so the loop looks at `_stopping` again.
                if (ready == 0) continue;
                if (ready < 0) return false;
            }
            int count = _ssl ? SSL_read(_ssl, buffer, sizeof buffer) : int(::recv(_socket, buffer, sizeof buffer, 0));
            if (count <= 0) return false;
            data.append(buffer, size_t(count));
            return true;
        }
        return false;
    }

    // Repeats until all is written, as one call may take just a part. When the peer is gone it
    // drops the rest.
    void Send(std::string_view data) {
        while (!_broken && !data.empty()) {
            int sent = _ssl ? SSL_write(_ssl, data.data(), int(data.size()))
                            : int(::send(_socket, data.data(), data.size(), MSG_NOSIGNAL));
            if (sent <= 0) return;
            data.remove_prefix(size_t(sent));
        }
    }

private:
    int _socket;
    // Refers to the server's own flag, so the server must outlive the connection; its destructor
    // joins these threads.
    const std::atomic<bool>& _stopping;
    SSL* _ssl = nullptr;
    // Set when the handshake fails. Receive and Send then do nothing, and Serve returns without
    // recording a request.
    bool _broken = false;
};

std::string HttpTestServer::Received::Header(std::string_view name) const {
    for (const auto& [lineName, value] : headers)
        if (SameName(lineName, name)) return value;
    return {};
}

HttpTestServer::HttpTestServer(Security security) : _security(security) {
    // The certificate comes before the acceptor starts, because connection threads read `_tls`
    // without a lock.
    if (_security == Security::SelfSigned) MakeCertificate();
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reports.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 32) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("The test server could not listen on 127.0.0.1.");
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { Accept(); });
}

HttpTestServer::~HttpTestServer() {
    {
        // Changed under the lock so that a held answer cannot test the flag, miss the notice below
        // and then sleep for good.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // Joined before the loop over `_connections`, since the acceptor adds to that list.
    _acceptor.join();
    ::close(_listener);
    for (auto& connection : _connections) connection.join();
}

std::string HttpTestServer::Url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", _tls ? "https" : "http", _port, path);
}

void HttpTestServer::MakeCertificate() {
    SelfSignedCertificate made = MakeSelfSignedCertificate();
    _certificatePem = std::move(made.pem);
    _tls = std::move(made.serverContext);
}

void HttpTestServer::On(std::string path, TestReply reply) {
    std::lock_guard lock(_mutex);
    // Setting a path again replaces its reply. Paths are matched without the query, so one given
    // here with a "?" is never found.
    _replies[std::move(path)] = std::move(reply);
}

void HttpTestServer::Respond(std::string path, std::function<TestReply(const Received&)> responder) {
    std::lock_guard lock(_mutex);
    _responders[std::move(path)] = std::move(responder);
}

void HttpTestServer::Redirect(std::string from, std::string to, int status) {
    On(std::move(from), {.status = status, .headers = {{"Location", std::move(to)}}});
}

void HttpTestServer::Release() {
    {
        std::lock_guard lock(_mutex);
        // Nothing sets this back, so a reply with `hold` no longer waits after the first release.
        _released = true;
    }
    _changed.notify_all();
}

std::vector<HttpTestServer::Received> HttpTestServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _received;
}

int HttpTestServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return int(_received.size());
}

void HttpTestServer::Accept() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(_mutex);
        // The socket number is copied into the thread, where the Connection owns it and closes it
        // when Serve returns.
        _connections.emplace_back([this, connection] {
            Connection wrapped(connection, static_cast<SSL_CTX*>(_tls.get()), _stopping);
            Serve(wrapped);
        });
    }
}

void HttpTestServer::Serve(Connection& connection) {
    std::string data;
    auto receive = [&] { return connection.Receive(data); };

    size_t headEnd;
    // The head may arrive in pieces, so reading goes on until the blank line that ends it. A
    // client that leaves earlier is not recorded.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!receive()) return;

    Received request;
    // A view into `data`, which may move when more arrives. All that is needed from the head is
    // therefore copied into `request` before the body is read.
    std::string_view head(data.data(), headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    size_t space = requestLine.find(' ');
    request.method = std::string(requestLine.substr(0, space));
    // Takes what lies between the first and the last blank: "GET /a?x=1 HTTP/1.1" gives the target
    // "/a?x=1", and the path "/a".
    request.target = std::string(requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1));
    request.path = request.target.substr(0, request.target.find('?'));
    size_t contentLength = 0;
    while (lineEnd != std::string_view::npos) {
        size_t next = head.find("\r\n", lineEnd + 2);
        // Each round starts at the CRLF before the line and steps over its two characters. The
        // last line has no CRLF within `head`, so it runs to the end.
        std::string_view line = head.substr(lineEnd + 2, next == std::string_view::npos ? next : next - lineEnd - 2);
        lineEnd = next;
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string value(line.substr(colon + 1));
        value.erase(0, value.find_first_not_of(' '));
        request.headers.emplace_back(std::string(line.substr(0, colon)), value);
        if (SameName(line.substr(0, colon), "Content-Length")) contentLength = std::stoul(value);
    }
    // The 4 is the length of the blank line's "\r\n\r\n": with the head ending at 50 and a body of
    // 10, 64 bytes are needed. Without a Content-Length the body is empty.
    while (data.size() < headEnd + 4 + contentLength)
        if (!receive()) return;
    request.body = data.substr(headEnd + 4, contentLength);

    {
        // Recorded before the answer, so a test can see a request whose reply is still held.
        std::lock_guard lock(_mutex);
        _received.push_back(request);
    }
    _changed.notify_all();
    Answer(connection, request);
}

void HttpTestServer::Answer(Connection& connection, const Received& request) {
    TestReply reply;
    {
        std::unique_lock lock(_mutex);
        auto it = _replies.find(request.path);
        // A responder for the path wins over a fixed reply. It runs with the mutex held, so it
        // must not call On, Requests or other methods that lock it.
        reply = it != _replies.end() ? it->second : TestReply{.status = 404, .body = "no such page"};
        if (auto responder = _responders.find(request.path); responder != _responders.end())
            reply = responder->second(request);
        // The wait gives up the lock, so other requests are answered meanwhile. A stop also ends
        // it, and then nothing is sent.
        if (reply.hold) _changed.wait(lock, [&] { return _released || _stopping; });
        if (_stopping) return;
    }

    using Fault = TestReply::Fault;
    if (reply.fault == Fault::CloseBeforeAnswer) return;
    if (reply.fault == Fault::MalformedStatus) return connection.Send("HTTP/1.1 2x0 OK\r\nContent-Length: 2\r\n\r\nok");

    // The length is that of the whole body even for HEAD and for CloseMidBody. With that fault a
    // body of 5 bytes is announced as 5 and cut after 2.
    std::string answer = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", reply.status,
                                     Reason(reply.status), reply.body.size());
    // These are added after the fixed headers and do not replace them.
    for (const auto& [name, value] : reply.headers) answer += fmt::format("{}: {}\r\n", name, value);
    answer += "\r\n";
    if (request.method != "HEAD")
        answer += reply.fault == Fault::CloseMidBody ? reply.body.substr(0, reply.body.size() / 2) : reply.body;
    connection.Send(answer);
}
