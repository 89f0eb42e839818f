#include "publisher-common/networking/ftp_config.h"

namespace Corvane::Common::Networking {

namespace {

std::string WithoutTrailingSlashes(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

}  // namespace

FtpConfig::FtpConfig(std::string host, std::string login, std::string password, int bufferSize, bool usePassiveMode,
                     bool enableSsl, bool keepAlive, bool useBinary, int attempts, int attemptRetryDelay)
    : Attempts(attempts),
      AttemptRetryDelay(attemptRetryDelay),
      BufferSize(bufferSize),
      EnableSsl(enableSsl),
      Host(WithoutTrailingSlashes(std::move(host))),
      KeepAlive(keepAlive),
      UseBinary(useBinary),
      Password(std::move(password)),
      UsePassiveMode(usePassiveMode),
      Login(std::move(login)) {}

}  // namespace Corvane::Common::Networking
