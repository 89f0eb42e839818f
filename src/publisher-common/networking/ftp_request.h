#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/exceptions.h"

class TlsChannel;

namespace Corvane::Common::Networking {

/// A reply of 400 or more: the server refused the command.
struct FtpProtocolException : Exception {
    FtpProtocolException(int status, const std::string& message) : Exception(message), status(status) {}
    int status;
};

/// A reply that is not FTP at all: no three-digit status.
struct FtpMalformedReplyException : Exception {
    using Exception::Exception;
};

/// How one request talks to its server. The login travels only on the control connection, never into a message.
struct FtpRequestSettings {
    std::string login;
    std::string password;
    /// Both the control and the data connections speak TLS, and the server's certificate is checked.
    bool enableSsl = false;
    bool usePassiveMode = true;
    /// Leaves the logged-in control connection open for the next request to the same server and login.
    bool keepAlive = false;
    bool useBinary = true;
};

/// The server's answer to one command, and the data connection of a transfer while it is open.
class FtpResponse {
public:
    struct Connection;

    FtpResponse(std::unique_ptr<Connection> control, int data, std::unique_ptr<TlsChannel> dataTls, int status,
                bool keepAlive);
    FtpResponse(FtpResponse&&) noexcept;
    ~FtpResponse();

    /// The latest reply: the transfer's opening one until `Close`, then its closing one.
    int Status() const { return _status; }
    bool HasData() const { return _data >= 0; }
    /// Up to the buffer's size of the transfer's bytes; 0 at its end.
    std::size_t Read(std::span<char> buffer);
    void Write(std::span<const char> bytes);
    /// Ends the data connection and takes the closing reply, whatever it says; never throws.
    void Close();

private:
    void CloseControl();

    std::unique_ptr<Connection> _control;
    int _data;
    std::unique_ptr<TlsChannel> _dataTls;
    int _status;
    bool _keepAlive;
};

/// Sends one FTP command ("NLST", "RETR", "STOR", "MKD", "DELE") for an address "ftp://host[:port]/path". A
/// transfer command answers with its data connection open. Fails with `FtpProtocolException` for a refusal and with
/// `InvalidOperationException` for an address of another scheme.
FtpResponse SendFtpRequest(std::string_view address, std::string_view command, const FtpRequestSettings& settings);

}  // namespace Corvane::Common::Networking
