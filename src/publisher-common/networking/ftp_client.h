#pragma once

#include <future>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/exceptions.h"
#include "publisher-common/networking/ftp_config.h"

namespace Corvane::Common::Networking {

/// The file operations the publisher's tools need of an FTP server. Each runs on a thread of its own.
class IFtpClient {
public:
    virtual ~IFtpClient() = default;
    virtual std::future<bool> IsFolderExistAsync(std::string path) = 0;
    virtual std::future<bool> CreateFolderAsync(std::string path) = 0;
    virtual std::future<bool> UploadFileAsync(std::string from, std::string to, std::stop_token cancellation = {}) = 0;
    virtual std::future<bool> DeleteFileAsync(std::string path) = 0;
    virtual std::future<bool> DownloadFileAsync(std::string remotePath, std::string localPath) = 0;
    /// The folder's names in the server's order; blank lines left out.
    virtual std::future<std::vector<std::string>> GetDirectoryFilesAsync(std::string path) = 0;
};

/// A reply that the FTP tools cannot use.
struct FtpClientException : Exception {
    using Exception::Exception;
};

/// Each operation is one FTP command on a connection of its own. Refusals of 400 and more fail with the server's
/// `FtpProtocolException`.
class FtpClient : public IFtpClient {
public:
    explicit FtpClient(FtpConfig config) : _config(std::move(config)) {}

    /// True when the server starts listing the folder.
    std::future<bool> IsFolderExistAsync(std::string path) override;
    std::future<bool> CreateFolderAsync(std::string path) override;
    /// Always sends in binary over a passive connection. The token is not observed: a started upload finishes.
    std::future<bool> UploadFileAsync(std::string from, std::string to, std::stop_token cancellation = {}) override;
    /// Fails with `FtpClientException` when the server answers with anything but a success.
    std::future<bool> DeleteFileAsync(std::string path) override;
    /// Replaces the local file; a failed download may leave it partly written.
    std::future<bool> DownloadFileAsync(std::string remotePath, std::string localPath) override;
    std::future<std::vector<std::string>> GetDirectoryFilesAsync(std::string path) override;

    /// `Host` and the path's "/a/b/" form for a folder, "/a/b" for a file; "/" or nothing for an empty path.
    std::string AddressOf(std::string_view path, bool folder) const;

private:
    const FtpConfig _config;
};

}  // namespace Corvane::Common::Networking
