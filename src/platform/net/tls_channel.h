#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

/// The client side of TLS over a connected socket, for tools that speak a protocol of their own. The server must show
/// a certificate that the system's trusted authorities vouch for, made out to the host that was dialled.
class TlsChannel {
public:
    /// Shakes hands at once and throws when that or the certificate check fails. `resume` offers the session of an
    /// earlier channel to the same server, as servers ask of a protocol's second connection.
    TlsChannel(int socket, const std::string& host, const TlsChannel* resume = nullptr);
    TlsChannel(const TlsChannel&) = delete;
    /// Leaves the socket open: its owner closes it.
    ~TlsChannel();

    /// Up to the buffer's size of bytes; 0 once the server has closed the stream.
    std::size_t Read(std::span<char> buffer);
    void Write(std::span<const char> bytes);
    /// Tells the server that nothing more comes, as a clean end of a transfer requires.
    void Shutdown();

private:
    std::shared_ptr<void> _ssl;
};
