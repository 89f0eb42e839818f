#include "publisher-common/networking/ftp_request.h"

#include "platform/net/tls_channel.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <regex>
#include <system_error>
#include <vector>

namespace Corvane::Common::Networking {

namespace {

struct Address {
    std::string host;
    std::string port = "21";
    std::string path = "/";
};

[[noreturn]] void ThrowSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

Address ParseAddress(std::string_view text) {
    if (!StartsWithNoCase(text, "ftp://"))
        throw InvalidOperationException(fmt::format("[{}] is not an FTP address", text));
    text.remove_prefix(6);
    Address address;
    const std::size_t slash = text.find('/');
    std::string_view authority = text.substr(0, slash);
    if (slash != text.npos) address.path = std::string(text.substr(slash));
    if (const std::size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
    std::size_t colon = authority.rfind(':');
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        address.host = std::string(authority.substr(1, close - 1));
        colon = authority.find(':', close);
    } else {
        address.host = std::string(authority.substr(0, colon));
    }
    if (colon != authority.npos) address.port = std::string(authority.substr(colon + 1));
    if (address.host.empty()) throw InvalidOperationException("The FTP address names no server");
    return address;
}

/// A line break in a path or login would let it smuggle a command of its own onto the control connection.
void RejectLineBreaks(std::string_view text, std::string_view what) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos)
        throw ArgumentException(fmt::format("The FTP {} holds a line break", what));
}

int Connect(const std::string& host, const std::string& port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); error != 0)
        throw std::system_error(std::make_error_code(std::errc::host_unreachable),
                                fmt::format("Cannot resolve {}: {}", host, ::gai_strerror(error)));
    int socket = -1;
    int lastError = 0;
    for (addrinfo* each = found; each != nullptr && socket < 0; each = each->ai_next) {
        socket = ::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        if (socket >= 0 && ::connect(socket, each->ai_addr, each->ai_addrlen) != 0) {
            lastError = errno;
            ::close(socket);
            socket = -1;
        }
    }
    ::freeaddrinfo(found);
    if (socket < 0) {
        errno = lastError;
        ThrowSystemError("Cannot connect to the FTP server");
    }
    return socket;
}

void SendAll(int socket, std::span<const char> bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            ThrowSystemError("Cannot send to the FTP server");
        }
        bytes = bytes.subspan(std::size_t(sent));
    }
}

}  // namespace

/// A logged-in control connection, with what it has read ahead of the current reply.
struct FtpResponse::Connection {
    int socket = -1;
    std::string host;
    std::string key;
    std::string pending;
    /// Once the server has agreed to TLS, everything on the control connection goes through it.
    std::unique_ptr<TlsChannel> tls;

    Connection() = default;
    Connection(const Connection&) = delete;
    ~Connection() {
        tls.reset();
        if (socket >= 0) ::close(socket);
    }

    void Send(std::string_view text) {
        if (tls)
            tls->Write(text);
        else
            SendAll(socket, text);
    }

    std::string ReadLine() {
        for (;;) {
            if (const std::size_t end = pending.find('\n'); end != pending.npos) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return line;
            }
            char buffer[1024];
            const ssize_t got = tls ? ssize_t(tls->Read(buffer)) : ::recv(socket, buffer, sizeof buffer, 0);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) ThrowSystemError("Cannot read from the FTP server");
            if (got == 0)
                throw std::system_error(std::make_error_code(std::errc::connection_reset),
                                        "The FTP server closed the connection");
            pending.append(buffer, std::size_t(got));
        }
    }

    /// One reply, the lines of a multi-line one joined; its text goes into `text` when asked for.
    int ReadReply(std::string* text = nullptr) {
        std::string line = ReadLine();
        if (line.size() < 3 || !std::all_of(line.begin(), line.begin() + 3, ::isdigit))
            throw FtpMalformedReplyException("The FTP server's reply has no status");
        const std::string code = line.substr(0, 3);
        std::string all = line;
        if (line.size() > 3 && line[3] == '-')
            while (!(line.size() >= 4 && line.compare(0, 3, code) == 0 && line[3] == ' ')) {
                line = ReadLine();
                all += '\n' + line;
            }
        if (text != nullptr) *text = std::move(all);
        return std::stoi(code);
    }

    int Command(std::string_view command, std::string* text = nullptr) {
        Send(fmt::format("{}\r\n", command));
        return ReadReply(text);
    }

    /// Fails for a refusal; the message names the verb only, so that no argument (a password) reaches a log.
    int Expect(std::string_view command, std::string* text = nullptr) {
        std::string reply;
        const int status = Command(command, &reply);
        if (status >= 400) {
            const std::string_view verb = command.substr(0, command.find(' '));
            throw FtpProtocolException(status, verb == "PASS" || verb == "USER"
                                                   ? fmt::format("The FTP server refused the login ({})", status)
                                                   : fmt::format("The FTP server refused {}: {}", verb, reply));
        }
        if (text != nullptr) *text = std::move(reply);
        return status;
    }

    sockaddr_storage Peer() const {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) ThrowSystemError("getpeername");
        return peer;
    }
    sockaddr_storage Local() const {
        sockaddr_storage local{};
        socklen_t size = sizeof local;
        if (::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) != 0) ThrowSystemError("getsockname");
        return local;
    }
};

namespace {

using Connection = FtpResponse::Connection;

/// Logged-in control connections kept for their next request.
struct IdleConnections {
    std::mutex mutex;
    std::vector<std::unique_ptr<Connection>> connections;

    std::unique_ptr<Connection> Take(const std::string& key) {
        std::unique_lock lock(mutex);
        const auto found = std::ranges::find_if(connections, [&](const auto& each) { return each->key == key; });
        if (found == connections.end()) return nullptr;
        std::unique_ptr<Connection> connection = std::move(*found);
        connections.erase(found);
        return connection;
    }
    void Put(std::unique_ptr<Connection> connection) {
        std::unique_lock lock(mutex);
        connections.push_back(std::move(connection));
    }
};

IdleConnections& Idle() {
    static IdleConnections idle;
    return idle;
}

std::unique_ptr<Connection> LogIn(const Address& address, const FtpRequestSettings& settings, std::string key) {
    if (settings.keepAlive)
        if (std::unique_ptr<Connection> kept = Idle().Take(key)) {
            // The server may have dropped it while it waited.
            try {
                if (kept->Command("NOOP") < 400) return kept;
            } catch (const std::system_error&) {
            }
        }
    auto connection = std::make_unique<Connection>();
    connection->key = std::move(key);
    connection->host = address.host;
    connection->socket = Connect(address.host, address.port);
    if (const int greeting = connection->ReadReply(); greeting >= 400)
        throw FtpProtocolException(greeting, fmt::format("The FTP server turned the connection away ({})", greeting));
    // The login goes only over TLS once it was asked for; a server that will not speak it gets nothing.
    if (settings.enableSsl) {
        connection->Expect("AUTH TLS");
        connection->tls = std::make_unique<TlsChannel>(connection->socket, address.host);
    }
    if (connection->Expect(fmt::format("USER {}", settings.login)) == 331)
        connection->Expect(fmt::format("PASS {}", settings.password));
    if (settings.enableSsl) {
        connection->Expect("PBSZ 0");
        connection->Expect("PROT P");
    }
    return connection;
}

/// The data connection of a passive transfer goes to the server of the control connection, whatever address its
/// reply names: a reply naming another machine would make us connect wherever the server pleases.
int OpenPassive(Connection& control) {
    std::string reply;
    control.Expect("PASV", &reply);
    static const std::regex numbers(R"((\d+),(\d+),(\d+),(\d+),(\d+),(\d+))");
    std::smatch match;
    if (!std::regex_search(reply, match, numbers))
        throw std::system_error(std::make_error_code(std::errc::protocol_error), "The FTP server's PASV reply");
    const int port = std::stoi(match[5]) * 256 + std::stoi(match[6]);
    sockaddr_storage peer = control.Peer();
    if (peer.ss_family == AF_INET)
        reinterpret_cast<sockaddr_in&>(peer).sin_port = htons(uint16_t(port));
    else
        reinterpret_cast<sockaddr_in6&>(peer).sin6_port = htons(uint16_t(port));
    const int data = ::socket(peer.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (data < 0) ThrowSystemError("socket");
    const socklen_t size = peer.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (::connect(data, reinterpret_cast<sockaddr*>(&peer), size) != 0) {
        const int error = errno;
        ::close(data);
        errno = error;
        ThrowSystemError("Cannot open the FTP data connection");
    }
    return data;
}

/// Listens beside the control connection and tells the server where; the server connects once the command runs.
int OpenActive(Connection& control) {
    sockaddr_storage local = control.Local();
    if (local.ss_family != AF_INET)
        throw std::system_error(std::make_error_code(std::errc::address_family_not_supported),
                                "Active FTP transfers need an IPv4 connection");
    auto& address = reinterpret_cast<sockaddr_in&>(local);
    address.sin_port = 0;
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t size = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        const int error = errno;
        if (listener >= 0) ::close(listener);
        errno = error;
        ThrowSystemError("Cannot listen for the FTP data connection");
    }
    const uint32_t host = ntohl(address.sin_addr.s_addr);
    const uint16_t port = ntohs(address.sin_port);
    try {
        control.Expect(fmt::format("PORT {},{},{},{},{},{}", host >> 24, (host >> 16) & 255, (host >> 8) & 255,
                                   host & 255, port >> 8, port & 255));
    } catch (...) {
        ::close(listener);
        throw;
    }
    return listener;
}

int AcceptActive(int listener, const Connection& control) {
    sockaddr_storage from{};
    socklen_t size = sizeof from;
    const int data = ::accept4(listener, reinterpret_cast<sockaddr*>(&from), &size, SOCK_CLOEXEC);
    const int error = errno;
    ::close(listener);
    if (data < 0) {
        errno = error;
        ThrowSystemError("The FTP server did not open the data connection");
    }
    // Only the server of the control connection may deliver the data.
    const sockaddr_storage peer = control.Peer();
    if (reinterpret_cast<const sockaddr_in&>(from).sin_addr.s_addr !=
        reinterpret_cast<const sockaddr_in&>(peer).sin_addr.s_addr) {
        ::close(data);
        throw std::system_error(std::make_error_code(std::errc::permission_denied),
                                "The FTP data connection came from another machine");
    }
    return data;
}

bool IsTransfer(std::string_view command) {
    return command == "NLST" || command == "LIST" || command == "RETR" || command == "STOR" || command == "APPE";
}

}  // namespace

FtpResponse::FtpResponse(std::unique_ptr<Connection> control, int data, std::unique_ptr<TlsChannel> dataTls, int status,
                         bool keepAlive)
    : _control(std::move(control)), _data(data), _dataTls(std::move(dataTls)), _status(status), _keepAlive(keepAlive) {}

FtpResponse::FtpResponse(FtpResponse&& other) noexcept
    : _control(std::move(other._control)),
      _data(std::exchange(other._data, -1)),
      _dataTls(std::move(other._dataTls)),
      _status(other._status),
      _keepAlive(other._keepAlive) {}

FtpResponse::~FtpResponse() {
    Close();
}

std::size_t FtpResponse::Read(std::span<char> buffer) {
    if (_data < 0) return 0;
    if (_dataTls) return _dataTls->Read(buffer);
    for (;;) {
        const ssize_t got = ::recv(_data, buffer.data(), buffer.size(), 0);
        if (got >= 0) return std::size_t(got);
        if (errno != EINTR) ThrowSystemError("Cannot read the FTP data connection");
    }
}

void FtpResponse::Write(std::span<const char> bytes) {
    if (_data < 0) throw InvalidOperationException("The FTP response has no data connection");
    if (_dataTls)
        _dataTls->Write(bytes);
    else
        SendAll(_data, bytes);
}

void FtpResponse::Close() {
    if (_data >= 0) {
        if (_dataTls) {
            try {
                _dataTls->Shutdown();
            } catch (const std::exception&) {
            }
            _dataTls.reset();
        }
        ::close(std::exchange(_data, -1));
        // A server that answered the command with its closing reply at once has nothing more to say.
        if (_status >= 200) return CloseControl();
        try {
            _status = _control->ReadReply();
        } catch (const std::exception&) {
            _status = 451;
            _keepAlive = false;
        }
    }
    CloseControl();
}

void FtpResponse::CloseControl() {
    if (!_control) return;
    if (_keepAlive && _status < 400) {
        Idle().Put(std::move(_control));
        return;
    }
    try {
        _control->Command("QUIT");
    } catch (const std::exception&) {
    }
    _control.reset();
}

FtpResponse SendFtpRequest(std::string_view addressText, std::string_view command, const FtpRequestSettings& settings) {
    const Address address = ParseAddress(addressText);
    RejectLineBreaks(address.path, "path");
    RejectLineBreaks(settings.login, "login");
    RejectLineBreaks(settings.password, "password");
    std::unique_ptr<Connection> control = LogIn(address, settings,
                                                fmt::format("{}\n{}\n{}\n{}\n{}", address.host, address.port,
                                                            settings.login, settings.password, settings.enableSsl));
    const std::string line = fmt::format("{} {}", command, address.path);
    if (!IsTransfer(command)) {
        const int status = control->Expect(line);
        return FtpResponse(std::move(control), -1, nullptr, status, settings.keepAlive);
    }
    control->Expect(settings.useBinary ? "TYPE I" : "TYPE A");
    const int opened = settings.usePassiveMode ? OpenPassive(*control) : OpenActive(*control);
    int status = 0;
    try {
        status = control->Expect(line);
    } catch (...) {
        ::close(opened);
        throw;
    }
    // A server that answers with its closing reply at once opens no transfer.
    if (status >= 200 && !settings.usePassiveMode) {
        ::close(opened);
        return FtpResponse(std::move(control), -1, nullptr, status, settings.keepAlive);
    }
    const int data = settings.usePassiveMode ? opened : AcceptActive(opened, *control);
    std::unique_ptr<TlsChannel> dataTls;
    if (control->tls && status < 200) {
        try {
            dataTls = std::make_unique<TlsChannel>(data, control->host, control->tls.get());
        } catch (...) {
            ::close(data);
            throw;
        }
    }
    return FtpResponse(std::move(control), data, std::move(dataTls), status, settings.keepAlive);
}

}  // namespace Corvane::Common::Networking
