#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "publisher-common/networking/ftp.h"
#include "publisher-common/networking/ftp_request.h"
#include "publisher-common/networking/reliable_ftp_client.h"
#include "support/ftp_test_server.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

using namespace Corvane::Common::Networking;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* Login = "publisher";
constexpr const char* Password = "s3cret-Pass";

FtpConfig ConfigFor(const FtpTestServer& server, bool passive = true, bool keepAlive = false) {
    return FtpConfig(server.Host() + "//", Login, Password, 7, passive, false, keepAlive);
}

template <class T>
std::string FailureOf(std::future<T> future) {
    try {
        future.get();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

TEST(FtpAddresses, FoldersEndInASlashAndFilesDoNot) {
    const FtpClient client(FtpConfig("ftp://files.example//", Login, Password));
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    for (const Case& each : {Case{"", "ftp://files.example/", "ftp://files.example"},
                             Case{"   ", "ftp://files.example/", "ftp://files.example"},
                             Case{"\\a\\b\\", "ftp://files.example/a/b/", "ftp://files.example/a/b"},
                             Case{" /builds/1.0/app.apk ", "ftp://files.example/builds/1.0/app.apk/",
                                  "ftp://files.example/builds/1.0/app.apk"}}) {
        EXPECT_EQ(client.AddressOf(each.path, true), each.folder) << each.path;
        EXPECT_EQ(client.AddressOf(each.path, false), each.file) << each.path;
    }
}

TEST(FtpClientTest, FilesTravelBothWaysUnchangedInPassiveAndActiveMode) {
    const std::string binary("line\r\nzero\0byte\n\xff end", 20);
    for (const bool passive : {true, false}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        FtpTestServer server(Login, Password);
        TemporaryFolder folder;
        LogCapture log;
        FtpClient client(ConfigFor(server, passive));
        folder.Write("app.bin", binary);
        EXPECT_TRUE(client.CreateFolderAsync("builds/").get());
        EXPECT_TRUE(server.HasFolder("/builds"));
        EXPECT_TRUE(client.IsFolderExistAsync("\\builds\\").get());
        EXPECT_TRUE(client.UploadFileAsync((folder / "app.bin").string(), "builds/app.bin").get());
        EXPECT_EQ(server.File("/builds/app.bin"), binary);
        EXPECT_THAT(client.GetDirectoryFilesAsync("builds").get(), ElementsAre("app.bin"));

        folder.Write("copy.bin", "an older, longer file that must go entirely");
        EXPECT_TRUE(client.DownloadFileAsync("builds/app.bin", (folder / "copy.bin").string()).get());
        EXPECT_EQ(folder.Read("copy.bin"), binary);

        EXPECT_TRUE(client.DeleteFileAsync("builds/app.bin").get());
        EXPECT_FALSE(server.HasFile("/builds/app.bin"));
        EXPECT_THAT(client.GetDirectoryFilesAsync("builds").get(), IsEmpty());

        const std::vector<std::string> commands = server.Commands();
        EXPECT_THAT(commands, testing::Contains(std::string("PASS ") + Password));
        if (passive)
            EXPECT_THAT(commands, testing::Contains("PASV"));
        else
            EXPECT_THAT(commands, testing::Contains(testing::StartsWith("PORT 127,0,0,1,")));
        EXPECT_THAT(commands, testing::Contains("RETR /builds/app.bin"));
        EXPECT_THAT(commands, testing::Contains("NLST /builds/"));
        // The upload goes in binary whatever the configuration says; the others follow it.
        EXPECT_THAT(commands, testing::Not(testing::Contains("TYPE A")));
        EXPECT_EQ(log.Count(Password), 0);
    }
}

TEST(FtpClientTest, TextModeAndTheRootListingFollowTheConfiguration) {
    FtpTestServer server(Login, Password);
    server.AddFile("/readme.txt", "hello");
    FtpClient client(FtpConfig(server.Host(), Login, Password, 81920, true, false, false, false));
    EXPECT_TRUE(client.IsFolderExistAsync("").get());
    EXPECT_THAT(client.GetDirectoryFilesAsync(" ").get(), ElementsAre("readme.txt"));
    EXPECT_THAT(server.Commands(), testing::Contains("NLST /"));
    EXPECT_THAT(server.Commands(), testing::Contains("TYPE A"));
}

TEST(FtpClientTest, AListingKeepsLeadingBlanksAndDropsBlankLines) {
    FtpTestServer server(Login, Password);
    server.AddFolder("/odd");
    server.SetListing("/odd", "  indented\r\n\r\n   \r\nplain\nlast");
    FtpClient client(ConfigFor(server));
    EXPECT_THAT(client.GetDirectoryFilesAsync("odd").get(), ElementsAre("  indented", "plain", "last"));
}

TEST(FtpClientTest, RefusalsFailWithTheServersStatusAndNeverShowThePassword) {
    FtpTestServer server(Login, Password);
    FtpClient client(ConfigFor(server));
    try {
        client.IsFolderExistAsync("missing").get();
        ADD_FAILURE() << "a missing folder was found";
    } catch (const FtpProtocolException& error) {
        EXPECT_EQ(error.status, 550);
    }
    EXPECT_THROW(client.DeleteFileAsync("missing.txt").get(), FtpProtocolException);
    EXPECT_THROW(client.DownloadFileAsync("missing.txt", "/nonexistent/never").get(), FtpProtocolException);

    // A reply that is neither a refusal nor a success still fails the deletion, naming the path and the status.
    server.AddFile("/a/b.txt", "x");
    server.Override("DELE", "350 Waiting for more");
    EXPECT_EQ(FailureOf(client.DeleteFileAsync("a/b.txt")), "Failed to delete file: a/b.txt, status: 350");
    EXPECT_TRUE(server.HasFile("/a/b.txt"));
    server.Override("MKD", "I am not an FTP server");
    EXPECT_EQ(FailureOf(client.CreateFolderAsync("c")), "Unexpected FTP response");

    FtpClient stranger(FtpConfig(server.Host(), Login, "wrong-Guess"));
    const std::string message = FailureOf(stranger.IsFolderExistAsync("a"));
    EXPECT_THAT(message, HasSubstr("530"));
    EXPECT_THAT(message, testing::Not(HasSubstr("wrong-Guess")));
}

TEST(FtpClientTest, APathCannotSmuggleACommandOntoTheControlConnection) {
    FtpTestServer server(Login, Password);
    server.AddFile("/keep.txt", "x");
    FtpClient client(ConfigFor(server));
    EXPECT_THROW(client.CreateFolderAsync("new\r\nDELE /keep.txt").get(), ::ArgumentException);
    EXPECT_TRUE(server.HasFile("/keep.txt"));
    EXPECT_EQ(server.Connections(), 0);
}

TEST(FtpClientTest, ThePassiveDataConnectionGoesToTheControlServerWhateverTheReplyNames) {
    FtpTestServer server(Login, Password);
    server.AddFile("/a.txt", "from loopback");
    // Nothing listens there, so following the reply would fail at once.
    server.AnnounceHost("127,0,0,2");
    TemporaryFolder folder;
    FtpClient client(ConfigFor(server));
    EXPECT_TRUE(client.DownloadFileAsync("a.txt", (folder / "a.txt").string()).get());
    EXPECT_EQ(folder.Read("a.txt"), "from loopback");
}

TEST(FtpClientTest, ASecureConfigurationSpeaksTlsOnBothConnectionsToACertifiedServerOnly) {
    FtpTestServer server(Login, Password, true);
    FtpTestServer impostor(Login, Password, true);
    TemporaryFolder folder;
    // The system's trusted authorities, for this test process: the first server's certificate alone.
    folder.Write("trusted.pem", server.CertificatePem());
    ::setenv("SSL_CERT_FILE", (folder / "trusted.pem").c_str(), 1);

    for (const bool passive : {true, false}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        FtpClient client(FtpConfig(server.Host(), Login, Password, 81920, passive, true));
        folder.Write("secret.txt", "the build's signing notes");
        EXPECT_TRUE(client.UploadFileAsync((folder / "secret.txt").string(), "secret.txt").get());
        EXPECT_EQ(server.File("/secret.txt"), "the build's signing notes");
        EXPECT_THAT(client.GetDirectoryFilesAsync("").get(), ElementsAre("secret.txt"));
        EXPECT_TRUE(client.DownloadFileAsync("secret.txt", (folder / "back.txt").string()).get());
        EXPECT_EQ(folder.Read("back.txt"), "the build's signing notes");
    }
    const std::vector<std::string> commands = server.Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), "AUTH TLS");
    EXPECT_THAT(commands, testing::Contains("PROT P"));

    FtpClient fooled(FtpConfig(impostor.Host(), Login, Password, 81920, true, true));
    EXPECT_THAT(FailureOf(fooled.IsFolderExistAsync("")), HasSubstr("does not prove who it is"));
    EXPECT_THAT(impostor.Commands(), ElementsAre("AUTH TLS"));
}

TEST(FtpClientTest, KeepAliveServesRequestsOnOneLoggedInConnection) {
    FtpTestServer server(Login, Password);
    server.AddFolder("/a");
    FtpClient client(ConfigFor(server, true, true));
    for (int each = 0; each < 3; ++each) EXPECT_TRUE(client.IsFolderExistAsync("a").get());
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(std::ranges::count(server.Commands(), std::string("USER ") + Login), 1);

    FtpClient closing(ConfigFor(server));
    for (int each = 0; each < 2; ++each) EXPECT_TRUE(closing.IsFolderExistAsync("a").get());
    EXPECT_EQ(server.Connections(), 3);
}

/// Answers each call with the next scripted outcome: a value, or a failure when it is missing.
class ScriptedFtpClient : public IFtpClient {
public:
    std::deque<std::optional<bool>> answers;
    std::deque<std::optional<std::vector<std::string>>> listings;
    std::atomic<int> calls = 0;

    std::future<bool> IsFolderExistAsync(std::string) override { return Next(); }
    std::future<bool> CreateFolderAsync(std::string) override { return Next(); }
    std::future<bool> UploadFileAsync(std::string, std::string, std::stop_token) override { return Next(); }
    std::future<bool> DeleteFileAsync(std::string) override { return Next(); }
    std::future<bool> DownloadFileAsync(std::string, std::string) override { return Next(); }
    std::future<std::vector<std::string>> GetDirectoryFilesAsync(std::string) override { return Answer(listings); }

private:
    std::future<bool> Next() { return Answer(answers); }
    template <class T>
    std::future<T> Answer(std::deque<std::optional<T>>& script) {
        ++calls;
        std::promise<T> promise;
        std::optional<T> answer = script.front();
        script.pop_front();
        if (answer)
            promise.set_value(*answer);
        else
            promise.set_exception(std::make_exception_ptr(FtpClientException(fmt::format("try {}", calls.load()))));
        return promise.get_future();
    }
};

TEST(ReliableFtpClientTest, RepeatsUntilAValueIsAcceptedAndPassesOnlyTheLastFailure) {
    struct Case {
        std::deque<std::optional<bool>> answers;
        int attempts;
        int calls;
        const char* outcome;
    };
    const std::optional<bool> failure;
    for (const Case& each : {Case{{false, false, false}, 3, 3, "false"}, Case{{failure, true}, 3, 2, "true"},
                             Case{{failure, failure, failure}, 3, 3, "try 3"}, Case{{false, true}, 3, 2, "true"},
                             Case{{true}, 1, 1, "true"}, Case{{}, 0, 0, "false"}}) {
        auto scripted = std::make_shared<ScriptedFtpClient>();
        scripted->answers = each.answers;
        ReliableFtpClient client(
            scripted, FtpConfig("ftp://x", Login, Password, 81920, true, false, false, true, each.attempts, 1));
        std::string outcome;
        try {
            outcome = client.DeleteFileAsync("a").get() ? "true" : "false";
        } catch (const FtpClientException& error) {
            outcome = error.what();
        }
        EXPECT_EQ(outcome, each.outcome) << each.answers.size() << " answers";
        EXPECT_EQ(scripted->calls, each.calls) << each.answers.size() << " answers";
    }
}

TEST(ReliableFtpClientTest, AListingIsRepeatedOnlyAfterAFailure) {
    auto scripted = std::make_shared<ScriptedFtpClient>();
    scripted->listings = {std::nullopt, std::vector<std::string>{}, std::vector<std::string>{"late"}};
    ReliableFtpClient client(scripted, FtpConfig("ftp://x", Login, Password, 81920, true, false, false, true, 3, 1));
    EXPECT_THAT(client.GetDirectoryFilesAsync("a").get(), IsEmpty());
    EXPECT_EQ(scripted->calls, 2);
}

TEST(FtpFacade, RetriesOnlyWhenTheConfigurationAsksForTwoTriesOrMore) {
    EXPECT_NE(dynamic_cast<const FtpClient*>(
                  &Ftp(FtpConfig("ftp://x", Login, Password, 1, true, false, false, true, 1)).Client()),
              nullptr);
    EXPECT_NE(dynamic_cast<const ReliableFtpClient*>(&Ftp("ftp://x", Login, Password).Client()), nullptr);

    // Through the facade a real server is tried again after a refusal.
    FtpTestServer server(Login, Password);
    Ftp ftp(FtpConfig(server.Host(), Login, Password, 81920, true, false, false, true, 2, 1));
    EXPECT_THROW(ftp.IsFolderExistAsync("none").get(), FtpProtocolException);
    EXPECT_EQ(server.Connections(), 2);
}

}  // namespace
