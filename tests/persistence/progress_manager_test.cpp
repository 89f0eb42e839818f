#include "persistence/save/progress_manager.h"

#include "persistence/progress_manager_fixture.h"

using namespace SaveTests;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ProgressManagerTest : public SaveTest {};

TEST_F(ProgressManagerTest, AFirstLaunchWritesItsRecordAtTheFirstFrameCountingRevisionsOnlyOnline) {
    for (bool offline : {false, true}) {
        disk.clear();
        Launch& game = Start("1.0.0", nullptr, offline);
        EXPECT_TRUE(game.manager->FirstLaunch());
        EXPECT_FALSE(game.local->data.contains("Saves")) << "nothing before the first frame";
        Step();
        JsonValue saves = game.Stored("Saves");
        EXPECT_EQ(saves["Revision"], offline ? 0 : 1) << "offline " << offline;
        EXPECT_EQ(saves["Timestamp"], "2026-12-29T08:05:03Z");
        EXPECT_EQ(saves["$appVersion"], "1.0.0");
        Quit();
        EXPECT_FALSE(Start("1.0.0", nullptr, offline).manager->FirstLaunch());
        Quit();
    }
}

TEST_F(ProgressManagerTest, RecordsSurviveARestartAsTheSameObjectEveryCall) {
    Launch& first = Start();
    auto level = first.Get<LevelRecord>("Level");
    EXPECT_EQ(first.Get<LevelRecord>("Level"), level);
    level->Level = 4;
    level->Cities = {"London", "Paris"};
    first.manager->SetDirty("Level");
    auto ride = first.Get<LevelRecord>("Achievement/first_ride");
    ride->Level = 2;
    Step();
    EXPECT_EQ(first.local->data.at("Level"), R"({"Level":4,"Cities":["London","Paris"],"$appVersion":"1.0.0"})");
    EXPECT_EQ(first.local->data.at("Achievement"), R"({"first_ride":{"Level":2,"Cities":[]},"$appVersion":"1.0.0"})");
    Quit();

    Launch& second = Start();
    EXPECT_FALSE(second.manager->FirstLaunch());
    EXPECT_EQ(second.Get<LevelRecord>("Level")->Cities, (std::vector<std::string>{"London", "Paris"}));
    EXPECT_EQ(second.Get<LevelRecord>("Achievement/first_ride")->Level, 2);
}

TEST_F(ProgressManagerTest, AFrameThatMarksOnlyANestedKeyWritesItsFileAndSaves) {
    Launch& game = Start();
    auto ride = game.Get<LevelRecord>("Achievement/first_ride");
    game.Get<LevelRecord>("Level");
    Step();
    game.local->sets.clear();
    ride->Level = 9;
    game.manager->SetDirty("Achievement/first_ride");
    Step();
    EXPECT_THAT(game.local->sets, ElementsAre("Achievement", "Saves"));
    game.local->sets.clear();
    Step();
    EXPECT_THAT(game.local->sets, IsEmpty()) << "a frame without changes writes nothing";
}

TEST_F(ProgressManagerTest, OldRecordsAreMigratedOnReadAndWrittenWithTheirVersion) {
    disk["Score"] = R"({"Points":12,"$appVersion":"1.0.0"})";
    Launch& game = Start();
    auto score = game.Get<ScoreRecord>("Score");
    EXPECT_EQ(score->Level, 12);
    game.manager->SetDirty("Score");
    Step();
    EXPECT_EQ(game.local->data.at("Score"), R"({"Level":12,"$Version":1,"$appVersion":"1.0.0"})");
}

TEST_F(ProgressManagerTest, WhileDisabledChangesWaitAndEnableWritesThemWithOneRevisionAFrame) {
    Launch& game = Start();
    Step();
    game.manager->Disable();
    auto level = game.Get<LevelRecord>("Level");
    Step();
    level->Level = 5;
    game.manager->SetDirty("Level");
    Step();
    EXPECT_FALSE(game.local->data.contains("Level"));
    game.manager->OnQuit();
    EXPECT_FALSE(game.local->data.contains("Level")) << "a quit while disabled writes nothing";
    game.manager->Enable();
    EXPECT_EQ(game.Stored("Level")["Level"], 5);
    EXPECT_EQ(game.Stored("Saves")["Revision"], 3) << "the first frame, then one for each frame with changes";

    game.manager->Disable();
    level->Level = 6;
    game.manager->SetDirty("Level");
    game.manager->StageAndCommitChanges();
    EXPECT_EQ(game.Stored("Level")["Level"], 6) << "written on request even while disabled";
}

TEST_F(ProgressManagerTest, QuitWritesEveryLiveRecordAndPushesEveryStorage) {
    MemoryExternalStorage cloud;
    Launch& game = Start("1.0.0", &cloud);
    auto level = game.Get<LevelRecord>("Level");
    Step();
    level->Level = 8;  // changed without being marked
    game.manager->OnQuit();
    EXPECT_EQ(JsonValue::parse(disk.at("Level"))["Level"], 8);
    EXPECT_EQ(cloud.data.at("Level"), disk.at("Level")) << "the same text goes to every storage";
    EXPECT_EQ(cloud.pushes, 1);
}

TEST_F(ProgressManagerTest, PauseWritesToTheDiskAtOnceIncludingWhatLaterPauseHandlersChange) {
    Launch& game = Start();
    auto level = game.Get<LevelRecord>("Level");
    Step();
    level->Level = 3;
    game.manager->SetDirty("Level");
    game.manager->OnPause();
    EXPECT_EQ(JsonValue::parse(disk.at("Level"))["Level"], 3) << "on the disk without another frame";
    // Another service that hears the pause after the save service.
    level->Level = 4;
    game.manager->SetDirty("Level");
    EXPECT_EQ(JsonValue::parse(disk.at("Level"))["Level"], 4);
    game.manager->OnUnpause();
    level->Level = 5;
    game.manager->SetDirty("Level");
    EXPECT_EQ(JsonValue::parse(disk.at("Level"))["Level"], 4) << "after the pause, writes wait for the frame";

    game.manager->Disable();
    int pushes = game.local->pushes;
    game.manager->OnPause();
    level->Level = 6;
    game.manager->SetDirty("Level");
    EXPECT_EQ(game.Stored("Level")["Level"], 5) << "a pause while disabled writes nothing";
    EXPECT_EQ(game.local->pushes, pushes);
}

TEST_F(ProgressManagerTest, PauseAndQuitBeforeStartUpDoNothing) {
    Launch game(disk, folder, "1.0.0");
    game.manager->OnPause();
    game.manager->OnQuit();
    game.manager->StageAndCommitChanges();
    EXPECT_THAT(game.local->sets, IsEmpty());
    EXPECT_EQ(game.local->pushes, 0);
}

TEST_F(ProgressManagerTest, RemovingAKeyDeletesItsFileAndSidecarsEverywhere) {
    MemoryExternalStorage cloud;
    disk["Level"] = R"({"Level":2,"$appVersion":"1.0.0"})";
    disk["Level.bak"] = R"({"Level":1})";
    Launch& game = Start("1.0.0", &cloud);
    game.Get<LevelRecord>("Level");
    game.manager->Remove("Level");
    Step();
    EXPECT_FALSE(game.local->data.contains("Level"));
    EXPECT_FALSE(game.local->data.contains("Level.bak"));
    EXPECT_THAT(cloud.removes, testing::IsSupersetOf({"Level", "Level.bak", "Level.future"}));
}

TEST_F(ProgressManagerTest, RemoveAllLeavesNoFileNorSidecar) {
    disk["Level"] = R"({"Level":2,"$appVersion":"1.0.0"})";
    disk["Other.future"] = R"({"Level":3,"$appVersion":"2.0.0"})";
    Launch& game = Start();
    Step();
    Await(game.manager->RemoveAll());
    EXPECT_THAT(disk, IsEmpty());
}

// Versions.

TEST_F(ProgressManagerTest, AnUpgradeBacksUpEachOlderFileBeforeRewritingIt) {
    disk["Level"] = R"({"Level":2,"Cities":[],"$appVersion":"1.0.0"})";
    disk["Legacy"] = R"({"Level":1})";
    Launch& game = Start("1.1.0");
    EXPECT_EQ(game.local->data.at("Level.bak"), disk.at("Level"));
    EXPECT_EQ(game.local->data.at("Legacy.bak"), disk.at("Legacy")) << "a file without a version is backed up";
    game.Get<LevelRecord>("Level");
    game.manager->SetDirty("Level");
    Step();
    EXPECT_EQ(game.Stored("Level")["$appVersion"], "1.1.0");
}

TEST_F(ProgressManagerTest, ARollbackKeepsTheNewerProgressAndAnUpgradeBackTakesItWhole) {
    Launch& old = Start("1.0.0");
    old.Get<LevelRecord>("Level")->Level = 3;
    Quit();

    Launch& upgraded = Start("1.1.0");
    auto newer = upgraded.Get<LevelRecord>("Level");
    newer->Level = 7;
    newer->Cities = {"Cairo"};
    Quit();
    EXPECT_TRUE(disk.contains("Level.bak"));

    Launch& rolledBack = Start("1.0.0");
    EXPECT_EQ(JsonValue::parse(rolledBack.local->data.at("Level"))["Level"], 3) << "the backup is the active file";
    EXPECT_TRUE(rolledBack.local->data.contains("Level.future"));
    EXPECT_FALSE(rolledBack.local->data.contains("Level.bak"));
    auto merged = rolledBack.Get<LevelRecord>("Level");
    EXPECT_EQ(merged->Level, 7);
    EXPECT_EQ(merged->Cities, std::vector<std::string>{"Cairo"});
    Step();
    EXPECT_FALSE(rolledBack.Stored("Level").contains("$rollbackPending"));
    EXPECT_EQ(rolledBack.Stored("Level")["$appVersion"], "1.0.0");
    EXPECT_TRUE(rolledBack.local->data.contains("Level.future")) << "kept for the way back up";
    merged->Cities.push_back("Rome");
    Quit();

    Launch& again = Start("1.1.0");
    EXPECT_EQ(again.Get<LevelRecord>("Level")->Cities, (std::vector<std::string>{"Cairo", "Rome"}));
    Step();
    EXPECT_FALSE(again.local->data.contains("Level.future"));
    EXPECT_FALSE(again.local->data.contains("Saves.future")) << "no other future sidecar needs it";
}

TEST_F(ProgressManagerTest, FilesOfSubKeysTakeTheNewerProgressOneSubKeyAtATime) {
    Launch& old = Start("1.0.0");
    old.Get<LevelRecord>("Achievement/first")->Level = 1;
    old.Get<LevelRecord>("Achievement/second")->Level = 1;
    Quit();
    Launch& upgraded = Start("1.1.0");
    upgraded.Get<LevelRecord>("Achievement/first")->Level = 5;
    upgraded.Get<LevelRecord>("Achievement/second")->Level = 6;
    Quit();

    Launch& rolledBack = Start("1.0.0");
    EXPECT_EQ(rolledBack.Get<LevelRecord>("Achievement/first")->Level, 5);
    Step();
    EXPECT_FALSE(rolledBack.Stored("Achievement").contains("$rollbackPending"));
    EXPECT_EQ(rolledBack.Stored("Achievement")["first"]["Level"], 5);
    Quit();
    EXPECT_FALSE(JsonValue::parse(disk.at("Achievement")).contains("$rollbackPending"));
    EXPECT_TRUE(disk.contains("Achievement.future"));

    Launch& again = Start("1.1.0");
    again.Get<LevelRecord>("Achievement/first");
    Step();
    EXPECT_TRUE(again.local->data.contains("Achievement.future")) << "'second' has not merged yet";
    // The rolled-back play saved later than the newer build did, so its value of 'second' stands.
    EXPECT_EQ(again.Get<LevelRecord>("Achievement/second")->Level, 1);
    Step();
    EXPECT_FALSE(again.local->data.contains("Achievement.future"));
}

TEST_F(ProgressManagerTest, ANewerFileWithoutBackupIsPlayedDegradedUntilItsSidecarGoes) {
    disk["Level"] = R"({"Level":9,"Cities":[],"$appVersion":"2.0.0"})";
    Launch& game = Start("1.0.0");
    EXPECT_TRUE(game.manager->IsLoadedDegraded("Level"));
    EXPECT_EQ(game.local->data.at("Level.future"), disk.at("Level"));
    EXPECT_EQ(game.Get<LevelRecord>("Level")->Level, 9);
    EXPECT_TRUE(log.Contains("Skipping future-merge for 'Level'"));
    EXPECT_FALSE(game.manager->IsLoadedDegraded("Other"));
}

// What this build cannot read.

TEST_F(ProgressManagerTest, AValueOfAnUnknownClassIsKeptInTheFileUntilABuildKnowsIt) {
    disk["Prizes"] = R"({"Prizes":[{"$type":"Tests.CashPrize, Game","Amount":5},)"
                     R"({"$type":"Tests.CarPrize, Game","Amount":1,"Car":"cab"}],"$appVersion":"1.0.0"})";
    Launch& game = Start();
    EXPECT_TRUE(game.manager->HasQuarantinedData("Prizes"));
    auto prizes = game.Get<PrizeRecord>("Prizes");
    ASSERT_EQ(prizes->Prizes.size(), 1u);
    game.manager->SetDirty("Prizes");
    Step();
    JsonValue written = game.Stored("Prizes");
    ASSERT_EQ(written["$quarantine"].size(), 1u);
    EXPECT_EQ(written["$quarantine"][0]["ParentPath"], "Prizes");
    EXPECT_EQ(written["$quarantine"][0]["IsArrayItem"], true);
    EXPECT_EQ(written["$quarantine"][0]["Payload"]["Car"], "cab");
    Quit();

    TypeRegistry::Add<CarPrize>("Tests.CarPrize");
    Launch& newer = Start();
    EXPECT_FALSE(newer.manager->HasQuarantinedData("Prizes"));
    auto restored = newer.Get<PrizeRecord>("Prizes");
    ASSERT_EQ(restored->Prizes.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<CarPrize>(restored->Prizes[1])->Car, "cab");
}

TEST_F(ProgressManagerTest, AnUnreadableFileIsKeptAsACorruptCopyAndItsKeyStartsAfresh) {
    const std::filesystem::path saves = "Saves.Guest.Guest";
    for (std::string text : {"[1,2]", "{\"Level\":", R"({"Level":"high","$appVersion":"1.0.0"})"}) {
        disk = {{"Level", text}};
        std::filesystem::remove_all(folder / saves.string());
        folder.Write((saves / "Level.json.corrupt").string(), "earlier");
        Launch& game = Start();
        auto level = game.Get<LevelRecord>("Level");
        EXPECT_EQ(level->Level, 1) << text;
        EXPECT_EQ(folder.Read((saves / "Level.json.corrupt.1").string()), text);
        EXPECT_EQ(folder.Read((saves / "Level.json.corrupt").string()), "earlier") << "never over an earlier copy";
        EXPECT_TRUE(log.Contains("Level.json")) << "the log names the file";
        Step();
        EXPECT_EQ(game.Stored("Level")["Level"], 1);
        log.TakeErrors();
    }
}

}  // namespace

namespace {

TEST_F(ProgressManagerTest, TheCorruptCopyStaysInsideTheDataFolderWhateverThePlayerIsCalled) {
    disk = {{"Level", "[]"}};
    launch = std::make_unique<Launch>(disk, folder, "1.0.0");
    launch->auth->player.playerId = "../../escaped";
    Await(launch->manager->Initialize());
    EXPECT_EQ(folder.Read("Saves.Guest...%2F..%2Fescaped/Level.json.corrupt"), "[]");
    EXPECT_THAT(folder.Files(), testing::Contains("Saves.Guest...%2F..%2Fescaped/Level.json.corrupt"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace

namespace {

TEST_F(ProgressManagerTest, NewerValuesOfAnUnknownClassSurviveTheRollbackInQuarantine) {
    disk["Prizes"] = R"({"Prizes":[{"$type":"Tests.CashPrize, Game","Amount":5},)"
                     R"({"$type":"Tests.CarPrize, Game","Amount":1,"Car":"cab"}],"$appVersion":"1.1.0"})";
    disk["Prizes.bak"] = R"({"Prizes":[{"$type":"Tests.CashPrize, Game","Amount":5}],"$appVersion":"1.0.0"})";
    Launch& old = Start("1.0.0");
    EXPECT_EQ(old.Get<PrizeRecord>("Prizes")->Prizes.size(), 1u);
    Step();
    EXPECT_TRUE(old.manager->HasQuarantinedData("Prizes"));
    EXPECT_EQ(old.Stored("Prizes")["$quarantine"][0]["Payload"]["Car"], "cab");
    Quit();

    TypeRegistry::Add<CarPrize>("Tests.CarPrize");
    Launch& newer = Start("1.1.0");
    auto prizes = newer.Get<PrizeRecord>("Prizes");
    ASSERT_EQ(prizes->Prizes.size(), 2u) << "restored once, though both sides have it";
    EXPECT_EQ(std::dynamic_pointer_cast<CarPrize>(prizes->Prizes[1])->Car, "cab");
}

}  // namespace
