/*
 * Wraps one OpenSSL connection over a socket that the caller has already connected. The
 * constructor sets the expected name, optionally offers an earlier session and completes the
 * handshake, so a channel that exists is ready for Read and Write. All channels share one client
 * context, and each call that touches the socket runs under a guard against SIGPIPE.
 */
#include "platform/net/tls_channel.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <signal.h>

#include <fmt/format.h>

#include <system_error>

namespace {

// Takes the oldest entry off this thread's OpenSSL error queue, so a second call gives the next
// one.
std::string LastError() {
    char text[256];
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return text;
}

// Made on first use and kept for the whole run. If making it throws, the static stays unset and
// the next call tries again.
SSL_CTX* ClientContext() {
    static SSL_CTX* const context = [] {
        SSL_CTX* made = SSL_CTX_new(TLS_client_method());
        if (made == nullptr) throw std::runtime_error("TLS cannot be set up: " + LastError());
        SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
        SSL_CTX_set_verify(made, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_set_default_verify_paths(made);
        SSL_CTX_set_session_cache_mode(made, SSL_SESS_CACHE_CLIENT);
        return made;
    }();
    return context;
}

bool IsAddress(const std::string& host) {
    unsigned char bytes[16];
    return ::inet_pton(AF_INET, host.c_str(), bytes) == 1 || ::inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

/// A peer that has hung up makes a write raise SIGPIPE, which would end the whole program: this thread holds it back
/// for the length of one TLS call and swallows it, and the call fails as a plain write error instead.
class QuietPipe {
public:
    QuietPipe() {
        sigemptyset(&_pipe);
        sigaddset(&_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &_pipe, &_before);
    }
    // Unblocking with a SIGPIPE still pending would deliver it, so it is taken first, with a zero
    // timeout that never waits. If the thread had it blocked before, it is left for whoever did
    // that.
    ~QuietPipe() {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) && !sigismember(&_before, SIGPIPE)) {
            const timespec none{};
            sigtimedwait(&_pipe, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &_before, nullptr);
    }

private:
    sigset_t _pipe;
    sigset_t _before;
};

SSL* Of(const std::shared_ptr<void>& ssl) {
    return static_cast<SSL*>(ssl.get());
}

}  // namespace

TlsChannel::TlsChannel(int socket, const std::string& host, const TlsChannel* resume) {
    SSL* ssl = SSL_new(ClientContext());
    if (ssl == nullptr) throw std::runtime_error("TLS cannot be set up: " + LastError());
    // The member owns the handle from here on, so a throw from the failed handshake below still
    // frees it.
    _ssl = std::shared_ptr<void>(ssl, [](void* each) { SSL_free(static_cast<SSL*>(each)); });
    SSL_set_fd(ssl, socket);
    // Certificates list IP addresses apart from host names, so each needs its own check; the
    // server name extension takes host names only.
    if (IsAddress(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str());
    } else {
        SSL_set_tlsext_host_name(ssl, host.c_str());
        SSL_set1_host(ssl, host.c_str());
    }
    if (resume != nullptr)
        if (SSL_SESSION* session = SSL_get1_session(Of(resume->_ssl))) {
            // SSL_set_session takes a reference of its own, so the one from SSL_get1_session is
            // given back right after.
            SSL_set_session(ssl, session);
            SSL_SESSION_free(session);
        }
    QuietPipe quiet;
    if (SSL_connect(ssl) != 1) {
        const long verdict = SSL_get_verify_result(ssl);
        throw std::system_error(std::make_error_code(std::errc::permission_denied),
                                verdict != X509_V_OK ? fmt::format("{} does not prove who it is: {}", host,
                                                                   X509_verify_cert_error_string(verdict))
                                                     : fmt::format("TLS with {} failed: {}", host, LastError()));
    }
}

TlsChannel::~TlsChannel() = default;

std::size_t TlsChannel::Read(std::span<char> buffer) {
    QuietPipe quiet;
    std::size_t got = 0;
    if (SSL_read_ex(Of(_ssl), buffer.data(), buffer.size(), &got) == 1) return got;
    const int error = SSL_get_error(Of(_ssl), 0);
    // A server that closes without saying so ends the stream too; FTP servers often do.
    if (error == SSL_ERROR_ZERO_RETURN || error == SSL_ERROR_SYSCALL) return 0;
    throw std::system_error(std::make_error_code(std::errc::io_error), "TLS read failed: " + LastError());
}

void TlsChannel::Write(std::span<const char> bytes) {
    QuietPipe quiet;
    while (!bytes.empty()) {
        std::size_t sent = 0;
        if (SSL_write_ex(Of(_ssl), bytes.data(), bytes.size(), &sent) != 1)
            throw std::system_error(std::make_error_code(std::errc::io_error), "TLS write failed: " + LastError());
        bytes = bytes.subspan(sent);
    }
}

void TlsChannel::Shutdown() {
    QuietPipe quiet;
    // Called once, this sends the closing notice without waiting for the server's.
    SSL_shutdown(Of(_ssl));
}
