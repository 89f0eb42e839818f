/*
 * Speaks FTP over real sockets, with the files and folders held in memory. The constructor opens
 * the listener and then starts a thread that accepts control connections, each of which gets a
 * thread that reads a line, records it and answers by its verb. A transfer opens a second
 * connection, arranged by an earlier PASV or PORT, between its 150 and 226 replies. The test and
 * the connection threads share the files, folders, listings, overrides and recorded commands, so
 * once the threads run these are touched under one mutex.
 */
#include "support/ftp_test_server.h"

#include "support/self_signed_certificate.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

/// One side of a connection, plain or, once TLS has been agreed, through it.
struct Link {
    int socket = -1;
    SSL* ssl = nullptr;

    // Runs the server's side of the handshake and blocks until it ends. From here on `ssl` is set,
    // which switches Receive and Send to TLS.
    bool Secure(void* context) {
        ssl = SSL_new(static_cast<SSL_CTX*>(context));
        SSL_set_fd(ssl, socket);
        return SSL_accept(ssl) == 1;
    }
    // Ends TLS but leaves the socket open for the caller to close. `ssl` becomes null, so a second
    // call does nothing.
    void Close() {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(std::exchange(ssl, nullptr));
        }
    }
    // Returns 0 for a TLS read that fails as well as for one that has ended, so callers treat zero
    // and below alike as the end.
    ssize_t Receive(char* buffer, std::size_t size) {
        if (!ssl) return ::recv(socket, buffer, size, 0);
        std::size_t got = 0;
        return SSL_read_ex(ssl, buffer, size, &got) == 1 ? ssize_t(got) : 0;
    }
};

// A write may take just part of the text, so the loop drops what was sent and goes on with the
// rest. It gives up without a word when the peer is gone; the caller learns of that at its next
// read.
void Send(Link& link, std::string_view text) {
    while (!text.empty()) {
        std::size_t sent = 0;
        if (link.ssl) {
            if (SSL_write_ex(link.ssl, text.data(), text.size(), &sent) != 1) return;
        } else {
            const ssize_t done = ::send(link.socket, text.data(), text.size(), MSG_NOSIGNAL);
            if (done <= 0) return;
            sent = std::size_t(done);
        }
        text.remove_prefix(sent);
    }
}

// Returns one line without its CRLF, or nullopt once the connection ends. Bytes beyond the line
// stay in `pending` for the next call: from "NOOP\r\nQU" it returns "NOOP" and keeps "QU". An
// unfinished last line is dropped.
std::optional<std::string> ReadLine(Link& link, std::string& pending) {
    for (;;) {
        if (const std::size_t end = pending.find("\r\n"); end != pending.npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 2);
            return line;
        }
        char buffer[512];
        const ssize_t got = link.Receive(buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        pending.append(buffer, std::size_t(got));
    }
}

// The port is left at 0 in the zeroed address, so the system picks a free one, and getsockname
// reads back which. Serves both the control listener and the passive data listeners.
int Listen(int& port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("The FTP test server cannot listen");
    port = ntohs(address.sin_port);
    return listener;
}

}  // namespace

FtpTestServer::FtpTestServer(std::string login, std::string password, bool tls)
    : _login(std::move(login)), _password(std::move(password)) {
    // Without TLS `_tls` stays empty, and AUTH then falls through to the ordinary refusals: 530
    // before login, 502 after it.
    if (tls) {
        SelfSignedCertificate made = MakeSelfSignedCertificate();
        _tls = std::move(made.serverContext);
        _certificatePem = std::move(made.pem);
    }
    _folders.insert("/");
    _listener = Listen(_port);
    // Started last, because a client may connect at once and its thread reads the members set
    // above.
    _acceptor = std::thread([this] { Accept(); });
}

FtpTestServer::~FtpTestServer() {
    // Shutting the listener down wakes the accept call that the acceptor is blocked in, which then
    // fails and ends its loop.
    _stopping = true;
    ::shutdown(_listener, SHUT_RDWR);
    // Joined before `_threads` is walked, since the acceptor is what adds to that list.
    _acceptor.join();
    {
        std::unique_lock lock(_mutex);
        // Makes reads on the control connections return, so their loops end. The lock is given up
        // before the joins below, because Serve takes it once more on its way out.
        for (int socket : _open) ::shutdown(socket, SHUT_RDWR);
    }
    for (auto& thread : _threads) thread.join();
    ::close(_listener);
}

std::string FtpTestServer::Host() const {
    return fmt::format("ftp://127.0.0.1:{}", _port);
}

std::string FtpTestServer::Clean(const std::string& path) {
    // Gives a path one spelling for use as a key: "/a/" becomes "/a", while "/" and the empty path
    // both become "/".
    std::string clean = path;
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean.empty() ? "/" : clean;
}

void FtpTestServer::AddFolder(const std::string& path) {
    std::unique_lock lock(_mutex);
    _folders.insert(Clean(path));
}
void FtpTestServer::AddFile(const std::string& path, std::string content) {
    std::unique_lock lock(_mutex);
    // Does not create the parent folder. NLST on that folder answers 550 until AddFolder or MKD
    // has made it.
    _files[Clean(path)] = std::move(content);
}
std::string FtpTestServer::File(const std::string& path) const {
    std::unique_lock lock(_mutex);
    const auto found = _files.find(Clean(path));
    return found == _files.end() ? std::string() : found->second;
}
bool FtpTestServer::HasFile(const std::string& path) const {
    std::unique_lock lock(_mutex);
    return _files.contains(Clean(path));
}
bool FtpTestServer::HasFolder(const std::string& path) const {
    std::unique_lock lock(_mutex);
    return _folders.contains(Clean(path));
}
void FtpTestServer::SetListing(const std::string& folder, std::string raw) {
    std::unique_lock lock(_mutex);
    // Used just for a folder that exists, so any folder but "/" must also be added before this
    // text is sent.
    _listings[Clean(folder)] = std::move(raw);
}
void FtpTestServer::Override(const std::string& verb, std::string reply) {
    std::unique_lock lock(_mutex);
    _overrides[verb] = std::move(reply);
}
std::vector<std::string> FtpTestServer::Commands() const {
    std::unique_lock lock(_mutex);
    return _commands;
}

void FtpTestServer::Accept() {
    while (!_stopping) {
        const int socket = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) return;
        // Held while the thread is started, so that Serve cannot remove its socket from `_open`
        // before it is there.
        std::unique_lock lock(_mutex);
        ++_connections;
        _open.push_back(socket);
        _threads.emplace_back([this, socket] { Serve(socket); });
    }
}

void FtpTestServer::Serve(int socket) {
    // A client that hangs up mid-transfer must not end the test program.
    sigset_t pipe;
    // MSG_NOSIGNAL covers the plain sends, but OpenSSL writes to the socket by itself, so the
    // signal is blocked for this whole thread.
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    Link control{socket};
    std::string pending;
    bool loggedIn = false;
    bool secureData = false;
    bool userGiven = false;
    int passive = -1;
    std::optional<sockaddr_in> active;
    // The data connection of the current transfer, opened the way the client asked.
    auto openData = [&]() -> int {
        // A waiting passive listener wins over a PORT address. Either one serves a single
        // transfer: the listener is closed after its accept and the address is cleared once
        // connected, so the next transfer needs a new PASV or PORT.
        if (passive >= 0) {
            const int data = ::accept4(passive, nullptr, nullptr, SOCK_CLOEXEC);
            ::close(std::exchange(passive, -1));
            return data;
        }
        if (!active) return -1;
        const int data = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(data, reinterpret_cast<const sockaddr*>(&*active), sizeof *active) != 0) {
            ::close(data);
            return -1;
        }
        active.reset();
        return data;
    };
    Send(control, "220 Test server ready\r\n");
    while (std::optional<std::string> line = ReadLine(control, pending)) {
        // The argument is all that follows the first blank, so names may hold blanks: "RETR /a
        // b.txt" asks for "/a b.txt". Without a blank the whole line is the verb. Verbs are
        // compared as sent, in capitals.
        const std::size_t blank = line->find(' ');
        const std::string verb = line->substr(0, blank);
        const std::string argument = blank == line->npos ? std::string() : line->substr(blank + 1);
        std::optional<std::string> overridden;
        {
            std::unique_lock lock(_mutex);
            _commands.push_back(*line);
            if (const auto found = _overrides.find(verb); found != _overrides.end()) overridden = found->second;
        }
        if (overridden) {
            // Comes before the other branches, so an overridden command is recorded but has no
            // effect: with DELE overridden, the file stays.
            Send(control, *overridden + "\r\n");
        } else if (verb == "AUTH" && _tls) {
            // Sent in plain text, since the client starts its handshake after reading it.
            Send(control, "234 Go ahead\r\n");
            if (!control.Secure(_tls.get())) break;
        } else if (verb == "PBSZ" && control.ssl) {
            Send(control, "200 PBSZ=0\r\n");
        } else if (verb == "PROT" && control.ssl) {
            secureData = argument == "P";
            Send(control, "200 Protection set\r\n");
        } else if (verb == "USER") {
            // A wrong name gets the same 331 as the right one; the refusal comes with PASS.
            userGiven = argument == _login;
            Send(control, "331 Password please\r\n");
        } else if (verb == "PASS") {
            loggedIn = userGiven && argument == _password;
            Send(control, loggedIn ? "230 Welcome\r\n" : "530 Login incorrect\r\n");
        } else if (verb == "QUIT") {
            Send(control, "221 Bye\r\n");
            break;
        } else if (!loggedIn) {
            // The verbs below this branch need a login; those above work without one.
            Send(control, "530 Please log in\r\n");
        } else if (verb == "NOOP" || verb == "TYPE") {
            Send(control, "200 OK\r\n");
        } else if (verb == "PASV") {
            int port = 0;
            // A repeated PASV replaces the listener that no transfer has used yet.
            if (passive >= 0) ::close(passive);
            passive = Listen(port);
            // The port travels as two bytes, high one first: 50000 is sent as 195,80, as 195 * 256
            // + 80 = 50000.
            Send(control,
                 fmt::format("227 Entering Passive Mode ({},{},{})\r\n", _announcedHost, port >> 8, port & 255));
        } else if (verb == "PORT") {
            unsigned h1, h2, h3, h4, p1, p2;
            if (std::sscanf(argument.c_str(), "%u,%u,%u,%u,%u,%u", &h1, &h2, &h3, &h4, &p1, &p2) != 6) {
                Send(control, "501 Bad PORT\r\n");
                continue;
            }
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(h1 << 24 | h2 << 16 | h3 << 8 | h4);
            // The reverse of the PASV split: a PORT ending in "4,1" means port 4 * 256 + 1 = 1025.
            address.sin_port = htons(uint16_t(p1 << 8 | p2));
            active = address;
            Send(control, "200 PORT OK\r\n");
        } else if (verb == "MKD") {
            std::unique_lock lock(_mutex);
            const bool added = _folders.insert(Clean(argument)).second;
            Send(control, added ? "257 Created\r\n" : "550 Exists\r\n");
        } else if (verb == "DELE") {
            std::unique_lock lock(_mutex);
            const bool erased = _files.erase(Clean(argument)) > 0;
            Send(control, erased ? "250 Deleted\r\n" : "550 No such file\r\n");
        } else if (verb == "NLST" || verb == "RETR" || verb == "STOR") {
            // What NLST or RETR will send, copied under the lock so that the transfer runs without
            // it. Unset means not found, while an empty string is a valid empty file or listing.
            std::optional<std::string> sent;
            {
                std::unique_lock lock(_mutex);
                const std::string path = Clean(argument);
                if (verb == "NLST" && _folders.contains(path)) {
                    if (const auto raw = _listings.find(path); raw != _listings.end()) {
                        sent = raw->second;
                    } else {
                        sent = std::string();
                        // Lists the files directly in the folder and no subfolders. For "/a" the
                        // prefix is "/a/": "/a/b.txt" gives "b.txt", and "/a/b/c.txt" is left out
                        // for its further slash.
                        const std::string prefix = path == "/" ? "/" : path + "/";
                        for (const auto& [file, content] : _files)
                            if (file.starts_with(prefix) && file.find('/', prefix.size()) == file.npos)
                                *sent += file.substr(prefix.size()) + "\r\n";
                    }
                } else if (verb == "RETR" && _files.contains(path)) {
                    sent = _files[path];
                }
            }
            if (verb != "STOR" && !sent) {
                // The refused transfer uses up its passive listener, as a successful one would.
                if (passive >= 0) ::close(std::exchange(passive, -1));
                Send(control, "550 Not found\r\n");
                continue;
            }
            Send(control, "150 Opening data connection\r\n");
            Link data{openData()};
            if (data.socket < 0 || (secureData && !data.Secure(_tls.get()))) {
                data.Close();
                if (data.socket >= 0) ::close(data.socket);
                Send(control, "425 No data connection\r\n");
                continue;
            }
            if (verb == "STOR") {
                std::string received;
                char buffer[4096];
                ssize_t got;
                while ((got = data.Receive(buffer, sizeof buffer)) > 0) received.append(buffer, std::size_t(got));
                // Stored before the 226 goes out, so a client that has seen the reply finds the
                // file in place.
                std::unique_lock lock(_mutex);
                _files[Clean(argument)] = std::move(received);
            } else {
                Send(data, *sent);
            }
            // Closing the data connection marks the end of the file for the client, as no length
            // is sent.
            data.Close();
            ::close(data.socket);
            Send(control, "226 Transfer complete\r\n");
        } else {
            Send(control, "502 Not implemented\r\n");
        }
    }
    if (passive >= 0) ::close(passive);
    control.Close();
    // Removing the socket from `_open` and closing it share one lock. Otherwise the destructor
    // could shut down a number that the system had already given to another socket.
    std::unique_lock lock(_mutex);
    std::erase(_open, socket);
    ::close(socket);
}
