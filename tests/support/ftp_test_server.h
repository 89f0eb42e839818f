#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

/// A small FTP server on 127.0.0.1 for tests of the FTP tools: one login, files and folders kept in memory, passive
/// and active transfers, TLS when asked for with a self-signed certificate. Each control connection is served on a
/// thread of its own.
class FtpTestServer {
public:
    FtpTestServer(std::string login, std::string password, bool tls = false);
    FtpTestServer(const FtpTestServer&) = delete;
    ~FtpTestServer();

    /// "ftp://127.0.0.1:<port>".
    std::string Host() const;

    void AddFolder(const std::string& path);
    void AddFile(const std::string& path, std::string content);
    /// The file's content, empty when it is missing.
    std::string File(const std::string& path) const;
    bool HasFile(const std::string& path) const;
    bool HasFolder(const std::string& path) const;
    /// What a listing of the folder sends instead of its names, byte for byte.
    void SetListing(const std::string& folder, std::string raw);
    /// Answers every command with this verb ("DELE") with the line instead ("350 Waiting").
    void Override(const std::string& verb, std::string reply);
    /// The address that PASV replies name, in the reply's "h1,h2,h3,h4" form; the real one by default.
    void AnnounceHost(std::string host) { _announcedHost = std::move(host); }

    /// Every command line received, in order, across connections.
    std::vector<std::string> Commands() const;
    int Connections() const { return _connections; }
    /// The certificate that the server shows, for a client that is to trust it.
    const std::string& CertificatePem() const { return _certificatePem; }

private:
    void Accept();
    void Serve(int socket);
    static std::string Clean(const std::string& path);

    std::string _login;
    std::string _password;
    std::string _announcedHost = "127,0,0,1";
    /// OpenSSL's server context, kept out of this header; empty without TLS.
    std::shared_ptr<void> _tls;
    std::string _certificatePem;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _connections = 0;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::set<std::string> _folders;
    std::map<std::string, std::string> _listings;
    std::map<std::string, std::string> _overrides;
    std::vector<std::string> _commands;
    std::vector<int> _open;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};
