#include "publisher-common/networking/reliable_ftp_client.h"

#include <chrono>
#include <thread>

namespace Corvane::Common::Networking {

namespace {

/// Runs `attempt` up to `attempts` times; a value that `accepted` takes ends it, and a failure ends it only on the
/// last try. The client is held for as long as the tries go on.
template <class T, class Attempt, class Accepted>
std::future<T> Retry(std::shared_ptr<IFtpClient> client, int attempts, int delayMilliseconds, Attempt attempt,
                     Accepted accepted) {
    return std::async(std::launch::async, [=] {
        for (int each = 1; each <= attempts; ++each) {
            try {
                T value = attempt(*client).get();
                if (accepted(value)) return value;
            } catch (...) {
                if (each == attempts) throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
        }
        return T{};
    });
}

bool IsTrue(bool value) {
    return value;
}

}  // namespace

std::future<bool> ReliableFtpClient::IsFolderExistAsync(std::string path) {
    return Retry<bool>(
        _client, _config.Attempts, _config.AttemptRetryDelay,
        [path](IFtpClient& client) { return client.IsFolderExistAsync(path); }, IsTrue);
}

std::future<bool> ReliableFtpClient::CreateFolderAsync(std::string path) {
    return Retry<bool>(
        _client, _config.Attempts, _config.AttemptRetryDelay,
        [path](IFtpClient& client) { return client.CreateFolderAsync(path); }, IsTrue);
}

std::future<bool> ReliableFtpClient::UploadFileAsync(std::string from, std::string to, std::stop_token cancellation) {
    return Retry<bool>(
        _client, _config.Attempts, _config.AttemptRetryDelay,
        [from, to, cancellation](IFtpClient& client) { return client.UploadFileAsync(from, to, cancellation); },
        IsTrue);
}

std::future<bool> ReliableFtpClient::DeleteFileAsync(std::string path) {
    return Retry<bool>(
        _client, _config.Attempts, _config.AttemptRetryDelay,
        [path](IFtpClient& client) { return client.DeleteFileAsync(path); }, IsTrue);
}

std::future<bool> ReliableFtpClient::DownloadFileAsync(std::string remotePath, std::string localPath) {
    return Retry<bool>(
        _client, _config.Attempts, _config.AttemptRetryDelay,
        [remotePath, localPath](IFtpClient& client) { return client.DownloadFileAsync(remotePath, localPath); },
        IsTrue);
}

std::future<std::vector<std::string>> ReliableFtpClient::GetDirectoryFilesAsync(std::string path) {
    return Retry<std::vector<std::string>>(
        _client, _config.Attempts, _config.AttemptRetryDelay,
        [path](IFtpClient& client) { return client.GetDirectoryFilesAsync(path); },
        [](const std::vector<std::string>&) { return true; });
}

}  // namespace Corvane::Common::Networking
