#include "publisher-common/networking/ftp.h"

#include "publisher-common/networking/reliable_ftp_client.h"

namespace Corvane::Common::Networking {

namespace {

std::shared_ptr<IFtpClient> ClientFor(const FtpConfig& config) {
    auto plain = std::make_shared<FtpClient>(config);
    if (config.Attempts >= 2) return std::make_shared<ReliableFtpClient>(std::move(plain), config);
    return plain;
}

}  // namespace

Ftp::Ftp(std::string host, std::string userName, std::string password)
    : Ftp(FtpConfig(std::move(host), std::move(userName), std::move(password))) {}

Ftp::Ftp(const FtpConfig& config) : _client(ClientFor(config)) {}

}  // namespace Corvane::Common::Networking
