#include "publisher-common/networking/ftp_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "publisher-common/networking/ftp_request.h"

namespace Corvane::Common::Networking {

namespace {

bool IsSuccess(int status) {
    return status == 150 || (status >= 200 && status <= 299);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

FtpRequestSettings SettingsOf(const FtpConfig& config) {
    return {.login = config.Login,
            .password = config.Password,
            .enableSsl = config.EnableSsl,
            .usePassiveMode = config.UsePassiveMode,
            .keepAlive = config.KeepAlive,
            .useBinary = config.UseBinary};
}

/// One request of the client: a reply that is not FTP is the client's own error.
FtpResponse Request(std::string_view address, std::string_view command, const FtpRequestSettings& settings) {
    try {
        return SendFtpRequest(address, command, settings);
    } catch (const FtpMalformedReplyException&) {
        throw FtpClientException("Unexpected FTP response");
    }
}

std::vector<std::string> ReadLines(FtpResponse& response) {
    std::string text;
    char buffer[4096];
    while (const std::size_t got = response.Read(buffer)) text.append(buffer, got);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == text.npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!IsBlank(line)) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string AddressFor(const FtpConfig& config, std::string_view path, bool folder) {
    if (IsBlank(path)) return config.Host + (folder ? "/" : "");
    std::string forward(path);
    std::ranges::replace(forward, '\\', '/');
    const std::string_view inner = Trim(Trim(forward, " \t\r\n\v\f"), "/");
    return fmt::format("{}/{}{}", config.Host, inner, folder ? "/" : "");
}

}  // namespace

std::string FtpClient::AddressOf(std::string_view path, bool folder) const {
    return AddressFor(_config, path, folder);
}

std::future<bool> FtpClient::IsFolderExistAsync(std::string path) {
    return std::async(std::launch::async, [config = _config, path = std::move(path)] {
        FtpResponse response = Request(AddressFor(config, path, true), "NLST", SettingsOf(config));
        const int status = response.Status();
        ReadLines(response);
        return status == 150 || status == 125;
    });
}

std::future<bool> FtpClient::CreateFolderAsync(std::string path) {
    return std::async(std::launch::async, [config = _config, path = std::move(path)] {
        return IsSuccess(Request(AddressFor(config, path, false), "MKD", SettingsOf(config)).Status());
    });
}

std::future<bool> FtpClient::DeleteFileAsync(std::string path) {
    return std::async(std::launch::async, [config = _config, path = std::move(path)] {
        const int status = Request(AddressFor(config, path, false), "DELE", SettingsOf(config)).Status();
        if (!IsSuccess(status))
            throw FtpClientException(fmt::format("Failed to delete file: {}, status: {}", path, status));
        return true;
    });
}

std::future<bool> FtpClient::DownloadFileAsync(std::string remotePath, std::string localPath) {
    return std::async(
        std::launch::async, [config = _config, remotePath = std::move(remotePath), localPath = std::move(localPath)] {
            FtpResponse response = Request(AddressFor(config, remotePath, false), "RETR", SettingsOf(config));
            if (!response.HasData()) return false;
            std::filesystem::remove(localPath);
            std::ofstream file(localPath, std::ios::binary | std::ios::trunc);
            if (!file)
                throw std::filesystem::filesystem_error("Cannot create the downloaded file", localPath,
                                                        std::make_error_code(std::errc::io_error));
            std::vector<char> buffer(std::size_t(std::max(config.BufferSize, 1)));
            while (const std::size_t got = response.Read(buffer)) {
                file.write(buffer.data(), std::streamsize(got));
                if (!file)
                    throw std::filesystem::filesystem_error("Cannot write the downloaded file", localPath,
                                                            std::make_error_code(std::errc::io_error));
            }
            file.close();
            response.Close();
            return IsSuccess(response.Status());
        });
}

std::future<std::vector<std::string>> FtpClient::GetDirectoryFilesAsync(std::string path) {
    return std::async(std::launch::async, [config = _config, path = std::move(path)] {
        FtpResponse response = Request(AddressFor(config, path, true), "NLST", SettingsOf(config));
        return ReadLines(response);
    });
}

std::future<bool> FtpClient::UploadFileAsync(std::string from, std::string to, std::stop_token) {
    return std::async(std::launch::async, [config = _config, from = std::move(from), to = std::move(to)] {
        std::ifstream file(from, std::ios::binary);
        if (!file)
            throw std::filesystem::filesystem_error("Cannot open the file to upload", from,
                                                    std::make_error_code(std::errc::no_such_file_or_directory));
        // A plain upload, as any FTP client sends one: only the login and the security come from the settings.
        FtpRequestSettings settings{.login = config.Login, .password = config.Password, .enableSsl = config.EnableSsl};
        FtpResponse response = Request(AddressFor(config, to, false), "STOR", settings);
        char buffer[65536];
        while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
            response.Write(std::span<const char>(buffer, std::size_t(file.gcount())));
        response.Close();
        if (response.Status() >= 400)
            throw FtpProtocolException(response.Status(),
                                       fmt::format("The FTP server did not keep the upload ({})", response.Status()));
        return true;
    });
}

}  // namespace Corvane::Common::Networking
