#include "support/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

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

void SendAll(int connection, std::string_view data) {
    while (!data.empty()) {
        ssize_t sent = ::send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        data.remove_prefix(size_t(sent));
    }
}

}  // namespace

std::string HttpTestServer::Received::Header(std::string_view name) const {
    for (const auto& [lineName, value] : headers)
        if (SameName(lineName, name)) return value;
    return {};
}

HttpTestServer::HttpTestServer() {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _acceptor.join();
    ::close(_listener);
    for (auto& connection : _connections) connection.join();
}

std::string HttpTestServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void HttpTestServer::On(std::string path, TestReply reply) {
    std::lock_guard lock(_mutex);
    _replies[std::move(path)] = std::move(reply);
}

void HttpTestServer::Redirect(std::string from, std::string to, int status) {
    On(std::move(from), {.status = status, .headers = {{"Location", std::move(to)}}});
}

void HttpTestServer::Release() {
    {
        std::lock_guard lock(_mutex);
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
        _connections.emplace_back([this, connection] {
            Serve(connection);
            ::close(connection);
        });
    }
}

void HttpTestServer::Serve(int connection) {
    std::string data;
    auto receive = [&] {
        while (!_stopping) {
            pollfd waiting{connection, POLLIN, 0};
            int ready = ::poll(&waiting, 1, 20);
            if (ready == 0) continue;
            if (ready < 0) return false;
            char buffer[4096];
            ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) return false;
            data.append(buffer, size_t(count));
            return true;
        }
        return false;
    };

    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!receive()) return;

    Received request;
    std::string_view head(data.data(), headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    size_t space = requestLine.find(' ');
    request.method = std::string(requestLine.substr(0, space));
    request.target = std::string(requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1));
    request.path = request.target.substr(0, request.target.find('?'));
    size_t contentLength = 0;
    while (lineEnd != std::string_view::npos) {
        size_t next = head.find("\r\n", lineEnd + 2);
        std::string_view line = head.substr(lineEnd + 2, next == std::string_view::npos ? next : next - lineEnd - 2);
        lineEnd = next;
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string value(line.substr(colon + 1));
        value.erase(0, value.find_first_not_of(' '));
        request.headers.emplace_back(std::string(line.substr(0, colon)), value);
        if (SameName(line.substr(0, colon), "Content-Length")) contentLength = std::stoul(value);
    }
    while (data.size() < headEnd + 4 + contentLength)
        if (!receive()) return;
    request.body = data.substr(headEnd + 4, contentLength);

    {
        std::lock_guard lock(_mutex);
        _received.push_back(request);
    }
    _changed.notify_all();
    Answer(connection, request);
}

void HttpTestServer::Answer(int connection, const Received& request) {
    TestReply reply;
    {
        std::unique_lock lock(_mutex);
        auto it = _replies.find(request.path);
        reply = it != _replies.end() ? it->second : TestReply{.status = 404, .body = "no such page"};
        if (reply.hold) _changed.wait(lock, [&] { return _released || _stopping; });
        if (_stopping) return;
    }

    using Fault = TestReply::Fault;
    if (reply.fault == Fault::CloseBeforeAnswer) return;
    if (reply.fault == Fault::MalformedStatus) return SendAll(connection, "HTTP/1.1 2x0 OK\r\nContent-Length: 2\r\n\r\nok");

    std::string answer = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", reply.status,
                                     Reason(reply.status), reply.body.size());
    for (const auto& [name, value] : reply.headers) answer += fmt::format("{}: {}\r\n", name, value);
    answer += "\r\n";
    if (request.method != "HEAD")
        answer += reply.fault == Fault::CloseMidBody ? reply.body.substr(0, reply.body.size() / 2) : reply.body;
    SendAll(connection, answer);
}
