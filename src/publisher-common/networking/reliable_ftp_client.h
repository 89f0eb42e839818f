#pragma once

#include <memory>

#include "publisher-common/networking/ftp_client.h"

namespace Corvane::Common::Networking {

/// Repeats each operation of another client until it succeeds or `Attempts` tries are used, pausing
/// `AttemptRetryDelay` between them; only the last try's failure reaches the caller.
class ReliableFtpClient : public IFtpClient {
public:
    ReliableFtpClient(std::shared_ptr<IFtpClient> client, FtpConfig config)
        : _client(std::move(client)), _config(std::move(config)) {}

    std::future<bool> IsFolderExistAsync(std::string path) override;
    std::future<bool> CreateFolderAsync(std::string path) override;
    std::future<bool> UploadFileAsync(std::string from, std::string to, std::stop_token cancellation = {}) override;
    std::future<bool> DeleteFileAsync(std::string path) override;
    std::future<bool> DownloadFileAsync(std::string remotePath, std::string localPath) override;
    /// Repeated only after a failure: an empty listing is an answer. No answer at all gives an empty list.
    std::future<std::vector<std::string>> GetDirectoryFilesAsync(std::string path) override;

private:
    std::shared_ptr<IFtpClient> _client;
    const FtpConfig _config;
};

}  // namespace Corvane::Common::Networking
