/*
 * Checks how the player's level and check point are kept across runs, imported once from old
 * preference entries and changed through the setters. The fixture keeps one save and one set of
 * preferences while Restart puts a fresh service on top, so a test can edit either store between
 * Restart and Start and see what the next run makes of it. Level changes announced by the service
 * collect in `changes`, and Writes counts saves under the service's key. Start has to come before
 * the level is read, because the import and the loading happen there.
 */
#include "gameplay/level/level_progress_manager.h"

#include <fmt/format.h>

#include <optional>

#include "common/events/observable_extensions.h"
#include "gameplay/level/register_level_types.h"
#include "support/saved_service_test.h"

namespace {

class LevelProgressManagerTest : public SavedServiceTest<LevelProgressManager> {
protected:
    LevelProgressManagerTest() {
        GameplayLevel::RegisterTypes();
        Restart();
    }

    /// A new run on the same save: a fresh service, not yet started.
    void Restart() {
        levels = &NewRun();
        // Subscribed before Start, so a change announced while the service initializes would be
        // caught too. The list is not cleared on a restart and spans the runs of a test.
        Velmora::DisposableActions::AddListener<int>(levels->OnCurrentLevelChanged(),
                                                     [this](const int& level) { changes.push_back(level); });
    }
    void Start() { levels->Initialize().Result(); }
    int Writes() const { return progress.Writes(LevelProgressManager::SAVE_KEY); }

    LevelProgressManager* levels = nullptr;
    std::vector<int> changes;
};

TEST_F(LevelProgressManagerTest, ANewSaveStartsAtLevelOneAndImportsTheOldEntriesOnce) {
    Start();
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_EQ(levels->GetCheckpoint(1, false), 0);
    EXPECT_EQ(progress.Saved("LevelProgressManager"),
              R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":1,"Checkpoint":0})");
    EXPECT_TRUE(log.Contains("[LevelProgressManager] Migration from PlayerPrefs completed"));
    EXPECT_TRUE(log.Contains("[LevelProgressManager] Checkpoints migration from PlayerPrefs completed"));
    EXPECT_TRUE(changes.empty()) << "an import is no level change";

    // The old entries change after the import; the next run keeps what the record says.
    preferences->SetInt("CurrentLevel", 9);
    // Counted after the first run's import, so an equal count later means the second start wrote
    // nothing. Had the import run again, the level would read 9.
    const int writes = Writes();
    Restart();
    Start();
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_EQ(Writes(), writes) << "a record imported before is not written again";
}

TEST_F(LevelProgressManagerTest, ImportsTheOldLevelAndItsCheckPointWithinRange) {
    struct Case {
        std::optional<int> level;
        std::optional<int> checkpoint;
        int expectedLevel;
        int expectedCheckpoint;
    };
    // Level 0 is raised to 1 and its check point is then looked up under level 1, which gives 1. A
    // check point of -3 becomes 0 while its level, 3, stays.
    for (auto [level, checkpoint, expectedLevel, expectedCheckpoint] : {
             Case{std::nullopt, std::nullopt, 1, 0},
             Case{7, 2, 7, 2},
             Case{0, 1, 1, 1},
             Case{-4, std::nullopt, 1, 0},
             Case{3, -3, 3, 0},
         }) {
        // Both stores are emptied for each case. A record left from the case before is marked as
        // migrated and would keep the new entries from being imported.
        preferences->DeleteAll();
        progress.RemoveAll().Result();
        if (level) preferences->SetInt("CurrentLevel", *level);
        // The key is built from the corrected level, not the stored one: for an old level of 0 the
        // entry is "CheckPoint-Level-1".
        if (checkpoint) preferences->SetInt(fmt::format("CheckPoint-Level-{}", expectedLevel), *checkpoint);
        // Another level's entry is left alone.
        preferences->SetInt(fmt::format("CheckPoint-Level-{}", expectedLevel + 1), 5);
        Restart();
        Start();
        EXPECT_EQ(levels->CurrentLevel(), expectedLevel) << "old level " << level.value_or(-99);
        EXPECT_EQ(levels->GetCheckpoint(expectedLevel, false), expectedCheckpoint)
            << "old check point " << checkpoint.value_or(-99);
    }
}

TEST_F(LevelProgressManagerTest, ASavedLevelBelowOneReadsAsOneWithoutAWrite) {
    // The record is marked as migrated, so no import can account for the result. The 0 is
    // corrected on reading only, and the save keeps it until something else is written.
    progress.Seed("LevelProgressManager", R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":0,"Checkpoint":0})");
    Start();
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_EQ(Writes(), 0);
}

TEST_F(LevelProgressManagerTest, ANewLevelIsAnnouncedAndStartsFromItsFirstCheckPoint) {
    Start();
    levels->SetCheckpoint(1, false, 2);
    levels->SetCurrentLevel(2);
    EXPECT_THAT(changes, testing::ElementsAre(2));
    // A won level's check points must not carry over, or a longer next level starts mid-route.
    EXPECT_EQ(levels->GetCheckpoint(2, false), 0);
    EXPECT_EQ(progress.Saved("LevelProgressManager"),
              R"({"MigratedFromPlayerPrefs":true,"CurrentLevel":2,"Checkpoint":0})");

    // A check point other than 0 is stored first, so that a reset by the repeated
    // SetCurrentLevel(2) would show.
    levels->SetCheckpoint(2, false, 1);
    const int writes = Writes();
    levels->SetCurrentLevel(2);
    EXPECT_THAT(changes, testing::ElementsAre(2)) << "the same level again is no change";
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(levels->GetCheckpoint(2, false), 1);

    // -5 is raised to 1 before it is compared and announced. The level was 2, so listeners hear 1
    // and not -5.
    levels->SetCurrentLevel(-5);
    EXPECT_EQ(levels->CurrentLevel(), 1);
    EXPECT_THAT(changes, testing::ElementsAre(2, 1));
}

TEST_F(LevelProgressManagerTest, KeepsCheckPointsOnlyForTheCurrentNormalLevel) {
    Start();
    levels->SetCurrentLevel(4);
    levels->SetCheckpoint(4, false, 3);
    EXPECT_EQ(levels->GetCheckpoint(4, false), 3);
    EXPECT_EQ(levels->GetCheckpoint(4, true), 0) << "the turn-left level has no check points";
    EXPECT_EQ(levels->GetCheckpoint(3, false), 0);
    EXPECT_EQ(levels->GetCheckpoint(0, false), 0);

    // Both calls try to replace the stored 3 with a 1, and neither may touch it.
    levels->SetCheckpoint(4, true, 1);
    levels->SetCheckpoint(0, false, 1);
    EXPECT_EQ(levels->GetCheckpoint(4, false), 3) << "ignored for the turn-left level and for no level";

    // Unlike the two ignored calls above, this one does write: level 5 is not the current level,
    // so its 2 is dropped and the 3 kept for level 4 is lost as well.
    levels->SetCheckpoint(5, false, 2);
    EXPECT_EQ(levels->GetCheckpoint(4, false), 0) << "another level's check point stores 0";
}

}  // namespace
