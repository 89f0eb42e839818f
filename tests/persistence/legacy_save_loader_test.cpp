/*
 * Checks how a folder of old save files is turned into one JSON object. The first two tests write
 * files into a test device's folder and go through Load; the last gives key and text pairs
 * straight to Assemble, which lets it fix the order in which entries arrive. Slashes in a key
 * become nested objects, and LogCapture shows which entries were reported.
 */
#include "persistence/save/legacy_save_loader.h"

#include <gmock/gmock.h>

#include "engine/json/json_value.h"
#include "support/log_capture.h"
#include "support/test_device.h"

using Game::LegacySaveLoader;

namespace {

JsonValue J(std::string_view text) {
    return JsonValue::parse(text);
}

TEST(LegacySaveLoader, NestsEverySaveFileOfTheOldFolderByItsKey) {
    TestDevice device;
    device.folder.Write("Saves/Wallet.json", R"({"Wallets":{"meta":{"cash":8}}})");
    // Only ".json" is cut from the name and the rest stays, so this becomes "Wallet.bak" beside
    // "Wallet" instead of colliding with it.
    device.folder.Write("Saves/Wallet.json.bak", R"({"Wallets":{}})");
    device.folder.Write("Saves/Inventory.JSON", R"({"Items":[]})");
    device.folder.Write("Saves/Achievement/first_ride.json", R"({"Done":true})");
    device.folder.Write("Saves/Achievement/night/owl.json.future", R"({"Done":false})");
    device.folder.Write("Saves/notes.txt", "not a save");
    // A folder whose name merely begins with "Saves" is not read, so no "Level" appears in the
    // result.
    device.folder.Write("Saves.Guest.Guest/Level.json", R"({"Level":3})");
    LogCapture log;

    JsonValue loaded = LegacySaveLoader().Load();
    EXPECT_EQ(loaded, J(R"({"Inventory":{"Items":[]},"Wallet":{"Wallets":{"meta":{"cash":8}}},
                            "Wallet.bak":{"Wallets":{}},
                            "Achievement":{"first_ride":{"Done":true},"night":{"owl.future":{"Done":false}}}})"));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST(LegacySaveLoader, AnEmptyOrMissingFolderGivesAnEmptyObject) {
    TestDevice device;
    EXPECT_EQ(LegacySaveLoader().Load(), J("{}"));
    device.folder.Write("Saves/readme.txt", "");
    EXPECT_EQ(LegacySaveLoader().Load(), J("{}"));
}

TEST(LegacySaveLoader, LeavesOutAndLogsFilesThatAreNotJsonOrCollide) {
    LogCapture log;
    // The earlier entry wins: "A" is already 1 when "A/b" needs an object there, and "C" is
    // already an object when a bare 4 arrives. "F" at the end shows that a refused entry does not
    // stop those after it.
    JsonValue loaded = LegacySaveLoader::Assemble({{"A", "1"},
                                                   {"A/b", "2"},
                                                   {"Broken", "{\"Cash\":"},
                                                   {"C/d", "3"},
                                                   {"C", "4"},
                                                   {"E", "{}"},
                                                   {"E", "5"},
                                                   {"F", "6"}});
    EXPECT_EQ(loaded, J(R"({"A":1,"C":{"d":3},"E":{},"F":6})"));
    auto errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], testing::StartsWith("[SaveProgress] The old save 'A/b' collides"));
    EXPECT_THAT(errors[1], testing::StartsWith("[SaveProgress] The old save 'Broken' is not JSON"));
    EXPECT_THAT(errors[2], testing::StartsWith("[SaveProgress] The old save 'C' collides"));
    EXPECT_THAT(errors[3], testing::StartsWith("[SaveProgress] The old save 'E' collides"));
}

}  // namespace
