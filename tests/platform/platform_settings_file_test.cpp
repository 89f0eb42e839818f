/*
 * Checks how platform.json becomes PlatformSettings: the defaults without a file, a file that sets
 * every entry, bad entries, and the routing of addresses. Errors are reported through the log and
 * not thrown, so the tests look at both the settings returned and the errors taken from the log.
 */
#include "platform/settings/platform_settings_file.h"

#include <nlohmann/json.hpp>

#include "platform/files/local_file_system.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

class PlatformSettingsFileTest : public EngineTest {
protected:
    // Parses text without touching the disk; the file name passed along is the one expected in the
    // error for broken JSON.
    PlatformSettings Parse(std::string_view text) { return ParsePlatformSettings(text, "platform.json", "/data"); }

    TemporaryFolder folder;
    LocalFileSystem files;
};

TEST_F(PlatformSettingsFileTest, WithoutAFileTheDeviceHasNoAccountAndNoNetwork) {
    auto settings = ReadPlatformSettings(files, folder.Path());
    EXPECT_FALSE(settings.online);
    EXPECT_EQ(settings.ads, AdFill::Fill);
    EXPECT_FALSE(settings.adFree);
    EXPECT_FALSE(settings.vip);
    EXPECT_EQ(settings.review, ReviewAnswer::Later);
    // Without an entry the remote config is an empty object and not a null pointer, so it can be
    // read without a check.
    EXPECT_TRUE(settings.remoteConfig->empty());
    EXPECT_FALSE(settings.gameServices.available) << "without the entry the player is the guest";
    EXPECT_EQ(settings.gameServices.signIn, SignInOutcome::Fail);
    EXPECT_EQ(settings.gameServices.cloudDir, folder / "cloud");
    EXPECT_EQ(settings.Route("https://www.example.com/"), std::nullopt);
}

TEST_F(PlatformSettingsFileTest, ReadsEveryEntry) {
    folder.Write("platform.json", R"({
        "online": true, "ads": "none", "adFree": true, "vip": true, "review": "decline", "purchase": "cancel",
        "remoteConfig": {"interstitial_enabled": false, "cooldown": 45},
        "gameServices": {"signIn": "ok", "playerId": "g-42", "cloudDir": "/elsewhere/cloud"},
        "addresses": {"https://time.example": "http://127.0.0.1:8080"}
    })");
    auto settings = ReadPlatformSettings(files, folder.Path());

    EXPECT_TRUE(settings.online);
    EXPECT_EQ(settings.ads, AdFill::None);
    EXPECT_TRUE(settings.adFree);
    EXPECT_TRUE(settings.vip);
    EXPECT_EQ(settings.review, ReviewAnswer::Decline);
    EXPECT_EQ(settings.purchase, PurchaseAnswer::Cancel);
    EXPECT_EQ(settings.remoteConfig->at("cooldown"), 45);
    // The entry has no "available" field; its mere presence makes the game services available.
    EXPECT_TRUE(settings.gameServices.available);
    EXPECT_EQ(settings.gameServices.signIn, SignInOutcome::Ok);
    EXPECT_EQ(settings.gameServices.playerId, "g-42");
    EXPECT_EQ(settings.gameServices.cloudDir, "/elsewhere/cloud");
    // Only the matched start of the address is replaced, and the path and query after it are
    // carried over unchanged.
    EXPECT_EQ(settings.Route("https://time.example/now?x=1"), "http://127.0.0.1:8080/now?x=1");
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(PlatformSettingsFileTest, ABadEntryIsReportedByNameAndKeepsItsDefault) {
    struct Case {
        std::string text, name;
    };
    // Each text has a single bad entry: a wrong type, or a word outside the known ones. Nested
    // entries are named by their dotted path, as in 'gameServices.signIn'.
    for (const auto& [text, name] :
         {Case{R"({"online": "yes"})", "'online'"}, Case{R"({"ads": "some"})", "'ads'"},
          Case{R"({"review": 5})", "'review'"}, Case{R"({"remoteConfig": [1]})", "'remoteConfig'"},
          Case{R"({"gameServices": {"signIn": "maybe"}})", "'gameServices.signIn'"},
          Case{R"({"addresses": {"https://a.example": 5}})", "'addresses.https://a.example'"},
          Case{R"({"addresses": []})", "'addresses'"}}) {
        auto settings = Parse(text);
        // Exactly one error is allowed, so one bad entry must not set off complaints about others.
        // TakeErrors also empties the list for the next case.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(name))) << text;
        EXPECT_FALSE(settings.online);
        EXPECT_EQ(settings.ads, AdFill::Fill);
        EXPECT_EQ(settings.gameServices.signIn, SignInOutcome::Fail);
        // In the case with the number 5 as a target, the bad pair is left out and the table stays
        // empty.
        EXPECT_TRUE(settings.addresses.empty());
    }

    // An unknown name, here a misspelt one, is mentioned in the log too.
    Parse(R"({"onlin": true})");
    EXPECT_TRUE(log.Contains("'onlin'"));
    // Text that breaks off is not valid JSON, so there is no entry to name and the error names the
    // file.
    Parse("{\"online\": ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("platform.json")));
}

TEST_F(PlatformSettingsFileTest, TheLongestMatchingAddressWins) {
    auto settings = Parse(R"({"addresses": {"https://sheets.example": "http://127.0.0.1:1",
                                             "https://sheets.example/exec": "http://127.0.0.1:2/run"}})");
    // Both addresses match. The longer one wins, and the rest, "?action=GetConfigsSource", is
    // joined to its target ending in /run.
    EXPECT_EQ(settings.Route("https://sheets.example/exec?action=GetConfigsSource"),
              "http://127.0.0.1:2/run?action=GetConfigsSource");
    // Here /exec does not match, so the shorter address applies and "/other" is kept.
    EXPECT_EQ(settings.Route("https://sheets.example/other"), "http://127.0.0.1:1/other");
    EXPECT_EQ(settings.Route("https://www.example.com/"), std::nullopt);
    EXPECT_EQ(Parse(R"({"addresses": {}})").Route("https://sheets.example"), std::nullopt);
}
