/*
 * Checks when KeysManager rolls, places, counts and saves the keys of a level. Its record holds a
 * count of drop-offs, CurrentKeyGrabIndex, that climbs towards a rolled due count,
 * NextKeyGrabIndex, and KeyGrabbed tells whether that key was taken. Schedule() writes such a
 * record into the in-memory save and Restart() loads it into a new manager, so a test can begin at
 * any point of the cycle. Restarting without seeding shows what was really saved.
 */
#include "gameplay/pickups/keys_manager.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/inject/container.h"
#include "gameplay/pickups/register_pickups_types.h"
#include "support/log_capture.h"
#include "support/memory_preferences.h"
#include "support/memory_progress_manager.h"

namespace {

class KeysManagerTest : public testing::Test {
protected:
    KeysManagerTest() {
        GameplayPickups::RegisterTypes();
        auto installed = std::make_unique<MemoryPreferences>();
        // Device takes over ownership on the next line, so a plain pointer is kept for writing
        // entries later.
        preferences = installed.get();
        Device::Install(std::move(installed));
        Restart();
    }
    ~KeysManagerTest() override {
        Device::Install(std::unique_ptr<IPreferences>());
        // An error logged during a test fails it here, even when the test itself checks no log.
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }

    /// A new run on the same save, started.
    void Restart() {
        progress.Restart();
        container = std::make_unique<Container>();
        // The progress object is a member of the fixture, so the shared pointer gets a deleter
        // that does nothing; the container must not free it.
        container->BindInstance(std::shared_ptr<MemoryProgressManager>(&progress, [](auto*) {}));
        container->Bind<KeysManager>();
        keys = &container->Resolve<KeysManager>();
        keys->Initialize().Result();
    }
    /// Puts the schedule where a test needs it, as a save would hold it.
    void Schedule(int current, int next, bool grabbed = false, int held = 0) {
        // The record is marked as migrated, so the older entries are not imported over it. Doubled
        // braces are fmt's escape for a literal brace, and the arguments follow the order of the
        // JSON fields, not that of the parameters.
        progress.Seed(KeysManager::SAVE_KEY,
                      fmt::format(R"({{"MigratedFromPlayerPrefs":true,"NumberOfKey":{},"NextKeyGrabIndex":{},)"
                                  R"("CurrentKeyGrabIndex":{},"KeyGrabbed":{}}})",
                                  held, next, current, grabbed ? "true" : "false"));
        Restart();
    }

    LogCapture log;
    MemoryProgressManager progress;
    MemoryPreferences* preferences = nullptr;
    // Declared after progress, which it refers to without owning, so it is destroyed first.
    std::unique_ptr<Container> container;
    // Points into the container and is replaced by each Restart, so nothing taken from an earlier
    // manager may be used afterwards.
    KeysManager* keys = nullptr;
};

TEST_F(KeysManagerTest, AnOlderBuildsEntriesAreImportedOnceAndTheRecordIsSavedAtOnce) {
    // The fixture has already started a manager once, so the record is removed to make the next
    // start import again.
    progress.Remove(KeysManager::SAVE_KEY);
    preferences->SetInt("NumberOfKey", 2);
    preferences->SetInt("NextKeyGrabIndex", 6);
    preferences->SetInt("CurrentKeyGrabIndex", 4);
    preferences->SetInt("KeyGrabbed", 1);
    preferences->SetInt("LastkeyGrabLevel", 9);
    Restart();
    EXPECT_EQ(progress.Saved("KeysManager"),
              R"({"MigratedFromPlayerPrefs":true,"NumberOfKey":2,"NextKeyGrabIndex":6,"CurrentKeyGrabIndex":4,)"
              R"("KeyGrabbed":true,"AllKeyCollected":false,"LastkeyGrabLevel":9,"KeysAtLevelStart":0})");
    EXPECT_TRUE(log.Contains("[KeysManager] Migration from PlayerPrefs completed."));

    // The entries change later, but the record is what counts from now on.
    preferences->SetInt("NumberOfKey", 0);
    // An equal number of writes after the restart shows that a start with a record on hand neither
    // imports nor saves again.
    const int writes = progress.Writes("KeysManager");
    Restart();
    EXPECT_EQ(keys->RawNumberOfKeys(), 2);
    EXPECT_EQ(progress.Writes("KeysManager"), writes);
}

TEST_F(KeysManagerTest, TheRollGrowsWithTheKeysHeldAndFromLevelSixOnReadsItsTable) {
    struct Case {
        int level, held;
        std::set<int> values;
    };
    // In the two cases below level six the roll is two or three more than the keys held: none held
    // gives 2 or 3, two held give 4 or 5.
    for (const Case& c :
         {Case{1, 0, {2, 3}}, Case{5, 2, {4, 5}}, Case{6, 0, {3, 4, 5}}, Case{6, 1, {5, 6, 7}}, Case{12, 2, {6, 7}}}) {
        Schedule(0, 0, false, c.held);
        std::set<int> seen;
        // Two hundred fixed seeds are enough to bring up each value of such small ranges, so
        // comparing the sets catches a missing value as well as one out of range.
        for (int seed = 0; seed < 200; seed++) {
            Random() = RandomGenerator(std::uint64_t(seed));
            keys->ResetAndRollNextKeyGrabIndex(c.level);
            seen.insert(keys->Data().NextKeyGrabIndex);
            EXPECT_EQ(keys->Data().CurrentKeyGrabIndex, 0);
            EXPECT_FALSE(keys->Data().KeyGrabbed);
        }
        EXPECT_EQ(seen, c.values) << "level " << c.level << ", " << c.held << " keys held";
    }
}

TEST_F(KeysManagerTest, TheKeyLiesOnTheDropOffWhereTheCountReachesItsDueOrOnTheFirstWhenOverdue) {
    struct Case {
        int current, next, segment;
        bool here;
    };
    // Drop-offs lie on the odd segments. With count 1 and due 3 the second drop-off, segment 3,
    // completes the count; with due 2 the first one, segment 1, does. Count 4 with due 3 is
    // overdue and falls back to segment 1.
    for (const Case& c :
         {Case{1, 2, 1, true}, Case{1, 2, 3, false}, Case{1, 3, 1, false}, Case{1, 3, 3, true}, Case{1, 3, 2, false},
          Case{1, 3, 0, false}, Case{4, 3, 1, true}, Case{4, 3, 3, false}, Case{0, 0, -1, false}}) {
        Schedule(c.current, c.next);
        EXPECT_EQ(keys->ShouldSpawnKeyOnSegment(c.segment, 6), c.here)
            << "count " << c.current << ", due " << c.next << ", segment " << c.segment;
    }
}

TEST_F(KeysManagerTest, ALevelGetsAKeyOnlyWhenItsDropOffsReachTheDueCountAndNothingBlocksIt) {
    Schedule(1, 3);
    // Two more drop-offs take the count from 1 to 3. The results fit one drop-off to every two
    // segments: four segments hold two, three hold one and stop at 2.
    EXPECT_TRUE(keys->ShouldSpawnKeyOnLevel(4, 4, false));
    EXPECT_FALSE(keys->ShouldSpawnKeyOnLevel(4, 4, true)) << "the demonstration level";
    EXPECT_FALSE(keys->ShouldSpawnKeyOnLevel(4, 3, false)) << "one drop-off short";

    keys->OnKeyCollected(4);
    EXPECT_FALSE(keys->ShouldSpawnKeyOnLevel(5, 6, false)) << "taken since the roll";
    Schedule(5, 3);
    keys->OnKeyCollected(7);
    // The roll clears the taken flag, so the refusal on level 7 can come only from that level
    // having given the last key. Twenty is long enough for whatever value was rolled.
    keys->ResetAndRollNextKeyGrabIndex(7);
    EXPECT_FALSE(keys->ShouldSpawnKeyOnLevel(7, 20, false)) << "the level of the last key";
    EXPECT_TRUE(keys->ShouldSpawnKeyOnLevel(8, 20, false));
    keys->SetAllKeysCollected(true);
    EXPECT_FALSE(keys->ShouldSpawnKeyOnLevel(8, 20, false)) << "the box is waiting";
}

TEST_F(KeysManagerTest, DropOffsRollTheNextKeyOnlyOnceTheLastWasTakenAndItsCountIsDue) {
    Schedule(0, 2);
    keys->AdvanceProgressAfterDropoff(1);
    keys->AdvanceProgressAfterDropoff(1);
    keys->AdvanceProgressAfterDropoff(1);
    EXPECT_EQ(keys->Data().CurrentKeyGrabIndex, 3) << "a missed key stays due";

    keys->OnKeyCollected(2);
    // The count is past its due and the key is taken, so this drop-off starts a new cycle at 0.
    // With one key held on level 2 the roll gives 3 or 4; no seed is set, so only the range is
    // checked.
    keys->AdvanceProgressAfterDropoff(2);
    EXPECT_EQ(keys->Data().CurrentKeyGrabIndex, 0);
    EXPECT_FALSE(keys->Data().KeyGrabbed);
    EXPECT_THAT(keys->Data().NextKeyGrabIndex, testing::AllOf(testing::Ge(3), testing::Le(4)));
}

TEST_F(KeysManagerTest, TheThirdKeyFillsTheBoxEmptiesTheRowAndCountsAsOneKeyOfItsLevel) {
    Schedule(0, 0, false, 2);
    keys->SnapshotKeysAtLevelStart();
    EXPECT_EQ(keys->OnKeyCollected(9), 2) << "its slot";
    EXPECT_TRUE(keys->AllKeysCollected());
    EXPECT_EQ(keys->RawNumberOfKeys(), 0);
    EXPECT_EQ(keys->CollectedKeysCount(), 3);
    // Three collected less the two in the snapshot makes one. The emptied row would give 0 - 2, so
    // the full box has to count as three.
    EXPECT_EQ(keys->GetKeysCollectedOnLevel(), 1);
    EXPECT_EQ(keys->Data().LastkeyGrabLevel, 9);

    Restart();
    EXPECT_TRUE(keys->AllKeysCollected()) << "saved";
    keys->SetAllKeysCollected(false);
    Restart();
    EXPECT_EQ(keys->CollectedKeysCount(), 0);
}

}  // namespace
