/*
 * Checks how collected bills are counted over the whole game and per level, saved, and carried
 * over from older preference entries. The fixture's constructor makes a service that has not
 * loaded yet, so a test seeds the save or the preferences first and only then calls Start. Restart
 * puts a fresh service on the same save, while totals keeps gathering announced values across
 * runs.
 */
#include "features/achievements/bills_collected_manager.h"

#include "features/achievements/register_achievement_types.h"
#include "support/saved_service_test.h"

namespace {

class BillsCollectedManagerTest : public SavedServiceTest<BillsCollectedManager> {
protected:
    BillsCollectedManagerTest() {
        Achievements::RegisterTypes();
        Restart();
    }

    /// A new run on the same save: a fresh service, not yet started.
    void Restart() {
        bills = &NewRun();
        // Listening begins before Start, so an announcement made while loading would show up in
        // totals too.
        bills->OnTotalChanged().Add([this](int total) { totals.push_back(total); });
    }
    void Start() { bills->Initialize().Result(); }
    std::string Saved() const { return progress.Saved(BillsCollectedManager::SaveKey); }

    BillsCollectedManager* bills = nullptr;
    std::vector<int> totals;
};

TEST_F(BillsCollectedManagerTest, BillsAddUpOverTheGameAndPerLevelAcrossRuns) {
    // Before Start, both reads answer zero.
    EXPECT_EQ(bills->LifetimeTotal(), 0);
    EXPECT_EQ(bills->GetCollectedCountForLevel(3), 0);
    Start();
    bills->Add(2, 3);
    bills->Add(1, 7);
    bills->Add(4, 3);
    // Each announcement carries the new lifetime total, not the amount added: 2, then 2 + 1 = 3,
    // then 3 + 4 = 7. Level 3 is saved with 2 + 4 = 6.
    EXPECT_EQ(totals, (std::vector<int>{2, 3, 7}));
    EXPECT_EQ(Saved(), R"({"MigratedFromPerLevelPrefs":true,"MigratedBillsPerLevelFromPlayerPrefs":true,)"
                       R"("LifetimeTotal":7,"BillsPerLevel":[{"Level":3,"Count":6},{"Level":7,"Count":1}]})");

    // Counting writes also catches a save that rewrites the same content, which comparing the
    // saved text would miss.
    const int writes = progress.Writes(BillsCollectedManager::SaveKey);
    for (auto [count, level] : {std::pair{0, 3}, {2, 0}, {-1, 3}, {3, -2}}) bills->Add(count, level);
    EXPECT_EQ(totals.size(), 3u) << "ignored calls fire nothing";
    EXPECT_EQ(progress.Writes(BillsCollectedManager::SaveKey), writes);

    Restart();
    Start();
    EXPECT_EQ(bills->LifetimeTotal(), 7);
    for (auto [level, count] : {std::pair{3, 6}, {7, 1}, {4, 0}, {0, 0}, {-3, 0}})
        EXPECT_EQ(bills->GetCollectedCountForLevel(level), count) << "level " << level;
}

TEST_F(BillsCollectedManagerTest, TheOldPerLevelEntriesOnlyRaiseTheSavedCounts) {
    // This save has no migration marks, so Start still takes in the old entries. Level 2 keeps its
    // saved 6 over the old 5, and level 4 gains the old 3.
    progress.Seed(BillsCollectedManager::SaveKey,
                  R"({"LifetimeTotal":4,"BillsPerLevel":[{"Level":2,"Count":6},{"Level":9,"Count":1}]})");
    preferences->SetInt("CollectedCoinsAmount_Level-2", 5);
    preferences->SetInt("CollectedCoinsAmount_Level-4", 3);
    preferences->SetInt("CollectedCoinsAmount_Level-5000", 1);
    // Level 5000 is read and 5001 is not; reading it would lift the total from 9 to 109.
    preferences->SetInt("CollectedCoinsAmount_Level-5001", 100);
    Start();
    // The saved total is compared with the sum of the old entries alone, not with the merged level
    // counts, which add up to 6 + 3 + 1 + 1 = 11.
    EXPECT_EQ(bills->LifetimeTotal(), 9) << "5 + 3 + 1 is above the saved 4";
    for (auto [level, count] : {std::pair{2, 6}, {4, 3}, {9, 1}, {5000, 1}, {5001, 0}})
        EXPECT_EQ(bills->GetCollectedCountForLevel(level), count) << "level " << level;
    EXPECT_TRUE(totals.empty());

    // Read once: later changes to the old entries are not seen.
    preferences->SetInt("CollectedCoinsAmount_Level-4", 30);
    Restart();
    Start();
    EXPECT_EQ(bills->GetCollectedCountForLevel(4), 3);
    EXPECT_EQ(bills->LifetimeTotal(), 9);
}

TEST_F(BillsCollectedManagerTest, ASavedTotalAboveTheOldEntriesIsKept) {
    // A null level list loads like an empty one, and level 1 then gets its 5 from the old entry.
    progress.Seed(BillsCollectedManager::SaveKey, R"({"LifetimeTotal":40,"BillsPerLevel":null})");
    preferences->SetInt("CollectedCoinsAmount_Level-1", 5);
    Start();
    EXPECT_EQ(bills->LifetimeTotal(), 40);
    EXPECT_EQ(bills->GetCollectedCountForLevel(1), 5);
    bills->Add(1, 1);
    EXPECT_EQ(totals, std::vector<int>{41});
}

TEST_F(BillsCollectedManagerTest, CountsStopAtTheLimitInsteadOfWrapping) {
    preferences->SetInt("CollectedCoinsAmount_Level-1", INT_MAX);
    // The old entries add up to ten more than an int can hold, so the total has to stop at INT_MAX
    // while loading as well as in Add.
    preferences->SetInt("CollectedCoinsAmount_Level-2", 10);
    Start();
    EXPECT_EQ(bills->LifetimeTotal(), INT_MAX);
    bills->Add(5, 1);
    EXPECT_EQ(bills->LifetimeTotal(), INT_MAX);
    EXPECT_EQ(bills->GetCollectedCountForLevel(1), INT_MAX);
}

}  // namespace
