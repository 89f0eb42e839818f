#pragma once

#include <string>

namespace Corvane::Common::Networking {

/// Where and how the FTP tools reach their server. The server and the login come only from the caller.
struct FtpConfig {
    FtpConfig(std::string host, std::string login, std::string password, int bufferSize = 81920,
              bool usePassiveMode = true, bool enableSsl = false, bool keepAlive = false, bool useBinary = true,
              int attempts = 3, int attemptRetryDelay = 1000);

    /// Tries of each operation before it gives up.
    const int Attempts;
    /// Milliseconds between two tries.
    const int AttemptRetryDelay;
    /// Bytes copied at a time by a download.
    const int BufferSize;
    const bool EnableSsl;
    /// "ftp://server[:port][/base]", with no trailing "/".
    const std::string Host;
    const bool KeepAlive;
    const bool UseBinary;
    const std::string Password;
    const bool UsePassiveMode;
    const std::string Login;
};

}  // namespace Corvane::Common::Networking
