#pragma once

#include <memory>

#include "publisher-common/networking/ftp_client.h"

namespace Corvane::Common::Networking {

/// The FTP tools' front door: a plain client, behind a retrying one when the configuration asks for two tries or
/// more.
class Ftp : public IFtpClient {
public:
    Ftp(std::string host, std::string userName, std::string password);
    explicit Ftp(const FtpConfig& config);
    /// Holds the given client unchanged.
    explicit Ftp(std::shared_ptr<IFtpClient> client) : _client(std::move(client)) {}

    std::future<bool> IsFolderExistAsync(std::string path) override { return _client->IsFolderExistAsync(path); }
    std::future<bool> CreateFolderAsync(std::string path) override { return _client->CreateFolderAsync(path); }
    std::future<bool> UploadFileAsync(std::string from, std::string to, std::stop_token cancellation = {}) override {
        return _client->UploadFileAsync(std::move(from), std::move(to), std::move(cancellation));
    }
    std::future<bool> DeleteFileAsync(std::string path) override { return _client->DeleteFileAsync(path); }
    std::future<bool> DownloadFileAsync(std::string remotePath, std::string localPath) override {
        return _client->DownloadFileAsync(std::move(remotePath), std::move(localPath));
    }
    std::future<std::vector<std::string>> GetDirectoryFilesAsync(std::string path) override {
        return _client->GetDirectoryFilesAsync(path);
    }

    [[deprecated("This API will be removed in nearest update. Use 'IsFolderExistAsync' instead")]] std::future<bool>
    IsFolderExist(std::string path) {
        return IsFolderExistAsync(std::move(path));
    }
    [[deprecated("This API will be removed in nearest update. Use 'GetDirectoryFilesAsync' instead")]] std::future<
        std::vector<std::string>>
    GetFileListAsync(std::string path) {
        return GetDirectoryFilesAsync(std::move(path));
    }

    /// The client that does the work, to tell the plain one from the retrying one.
    const IFtpClient& Client() const { return *_client; }

private:
    std::shared_ptr<IFtpClient> _client;
};

}  // namespace Corvane::Common::Networking
