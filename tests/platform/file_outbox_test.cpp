/*
 * Tests the outbox that writes each service's calls to a file of its own, one JSON object per
 * line. The fixture writes into a temporary folder and parses the files back, so a broken line
 * fails the test by itself. Covered are the removal of secrets, the allowed service names and the
 * trimming of a full file.
 */
#include "platform/outbox/file_outbox.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/exceptions.h"
#include "platform/files/local_file_system.h"
#include "support/temporary_folder.h"

using Json = nlohmann::ordered_json;
using testing::HasSubstr;
using testing::Not;

class FileOutboxTest : public testing::Test {
protected:
    std::vector<Json> Lines(std::string_view service) {
        std::vector<Json> lines;
        std::istringstream text(folder.Read(fmt::format("outbox/{}.jsonl", service)));
        for (std::string line; std::getline(text, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    TemporaryFolder folder;
    LocalFileSystem files;
    // Built from the file system and the folder, so it has to be declared after both.
    FileOutbox outbox{files, folder / "outbox"};
};

TEST_F(FileOutboxTest, EachCallIsOneLineWithoutItsSecrets) {
    outbox.Record("event-analytics", {{"call", "event"}, {"name", "level_start"}, {"params", {{"level", 3}}}});
    outbox.Record("ads", {{"call", "init"},
                          {"sdkKey", "abc123"},
                          {"user", {{"id", "u1"}, {"authToken", "t0k"}, {"keys", 2}}},
                          {"list", Json::array({{{"password", "p"}, {"n", 1}}})}});

    auto events = Lines("event-analytics");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "level_start");
    EXPECT_EQ(events[0]["params"]["level"], 3);

    auto ads = Lines("ads");
    ASSERT_EQ(ads.size(), 1u);
    // Secrets go at any depth, inside objects and array elements alike, along with their names.
    // The field "keys" with the number 2 stays, so merely containing "key" is not enough to be
    // removed.
    EXPECT_EQ(ads[0], Json::parse(R"({"call":"init","user":{"id":"u1","keys":2},"list":[{"n":1}]})"));
    EXPECT_THAT(folder.Read("outbox/ads.jsonl"), Not(HasSubstr("abc123")));
}

TEST_F(FileOutboxTest, AServiceNameCannotLeaveTheFolder) {
    for (std::string name : {"../preferences", "Ads", "", "a/b", "-x", "a.b"})
        EXPECT_THROW(outbox.Record(name, {{"call", "x"}}), ArgumentException) << name;
    // The name is refused before anything is created, so not even the outbox folder's files
    // appear.
    EXPECT_THAT(folder.Files(), testing::IsEmpty());
}

TEST_F(FileOutboxTest, AFullOutboxKeepsItsNewerHalfInWholeLines) {
    // A hundred such lines take at least 2,390 bytes, well over the limit of 1,000, so trimming
    // must happen on the way.
    FileOutbox small(files, folder / "outbox", 1000);
    for (int i = 0; i < 100; i++) small.Record("analytics", {{"call", "event"}, {"n", i}});

    EXPECT_LE(files.Size(small.FileOf("analytics")), 1000u);
    auto lines = Lines("analytics");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["n"], 99);
    // Numbers that rise by one up to 99 show that only the oldest lines went, with no gap where
    // the file was cut.
    for (size_t i = 1; i < lines.size(); i++) EXPECT_EQ(lines[i]["n"], lines[i - 1]["n"].get<int>() + 1);
}
