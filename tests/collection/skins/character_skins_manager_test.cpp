/*
 * Checks the service that keeps the owned skins, the selected skin and the car progress in one
 * saved record. On the first start it builds that record from the old preference entries, and
 * later starts read only the record. The tests prepare preferences or a seeded record, call Start,
 * and then compare what the service answers with what is stored. Restart leaves the new service
 * unstarted, so a test can still change its input before Start. A skin is a group name with an id,
 * and CashChar 0 is the starter car that is owned in every case.
 */
#include "collection/skins/character_skins_manager.h"

#include "collection/skins/register_skin_types.h"
#include "monetization/analytics/analytics_manager.h"
#include "support/saved_service_test.h"

namespace {

using Data = CharacterSkinsManager::PersistentData;
using Skin = std::pair<std::string, int>;

class CharacterSkinsManagerTest : public SavedServiceTest<CharacterSkinsManager> {
protected:
    CharacterSkinsManagerTest() {
        Skins::RegisterTypes();
        Restart();
    }

    /// A new run on the same save: a fresh service, not yet started.
    void Restart() {
        // The listener is added before Start, so skins unlocked during start-up are recorded too.
        // The list of events is kept over a restart, and a test that needs an empty one has to
        // clear it.
        skins = &NewRun();
        skins->OnUnlocked().Add([this](const std::string& group, int id) { unlocked.push_back({group, id}); });
    }
    void Start() { skins->Initialize().Result(); }
    // Gives the stored record itself, which can differ from what the service answers, as with a
    // saved selection it does not know.
    std::shared_ptr<Data> Record() { return progress.GetOrCreateValue<Data>(CharacterSkinsManager::SAVE_KEY); }
    int Writes() const { return progress.Writes(CharacterSkinsManager::SAVE_KEY); }

    CharacterSkinsManager* skins = nullptr;
    std::vector<Skin> unlocked;
};

TEST_F(CharacterSkinsManagerTest, ANewSaveOwnsAndDrivesTheStarterCarAndMigratesOnce) {
    EXPECT_THROW(skins->GetSelected(), InvalidOperationException) << "nothing is read before start-up";
    EXPECT_THROW(skins->Unlock("CashChar", 2), InvalidOperationException);
    Start();
    EXPECT_FALSE(skins->IsUnlocked("CashChar", 2));
    EXPECT_TRUE(skins->IsUnlocked("CashChar", 0));
    EXPECT_EQ(skins->GetSelected(), Skin("CashChar", 0));
    EXPECT_EQ(skins->GetUnlockCarProgress(), 0);
    EXPECT_TRUE(unlocked.empty()) << "the starter car was in the new record already";
    EXPECT_EQ(progress.Saved("CharacterSkins"),
              R"({"MigratedFromPlayerPrefs":true,"SelectedType":"CashChar","SelectedId":0,)"
              R"("UnlockedSkinKeys":["CashChar:0"],"UnlockCarProgress":0.0})");
    EXPECT_EQ(log.Count("[CharacterSkinsManager] Migration from PlayerPrefs completed."), 1);

    // Set after the first run has stored its migrated flag. The second run sees the flag and
    // ignores the entry, and the message count stays at 1 over both runs.
    preferences->SetInt("CashChar4", 1);
    Restart();
    Start();
    EXPECT_FALSE(skins->IsUnlocked("CashChar", 4)) << "the old entries are read only once";
    EXPECT_EQ(log.Count("Migration from PlayerPrefs completed."), 1);
}

TEST_F(CharacterSkinsManagerTest, TheOldPreferenceEntriesBecomeTheRecord) {
    preferences->SetInt("CashChar3", 1);
    preferences->SetInt("VIPChar3", 1);
    // Only the value 1 means owned, so this entry with a 2 is not imported.
    preferences->SetInt("ChestChar1", 2);
    preferences->SetInt("RaceModeChar2", 1);
    preferences->SetString("SelectedCharType", "ChestChar");
    // The selection is imported although ChestChar 8 is not among the owned skins; it only has to
    // be a car the game knows.
    preferences->SetInt("SelectedCharId", 8);
    preferences->SetFloat("UnlockCarProgress", 1.5f);
    Start();

    for (auto [group, id, owned] : {std::tuple{"CashChar", 3, true},
                                    {"VIPChar", 3, true},
                                    {"RaceModeChar", 2, true},
                                    {"ChestChar", 1, false},
                                    {"CashChar", 0, true}})
        EXPECT_EQ(skins->IsUnlocked(group, id), owned) << group << id;
    EXPECT_TRUE(unlocked.empty()) << "imported skins raise no event";
    EXPECT_EQ(skins->GetSelected(), Skin("ChestChar", 8));
    EXPECT_EQ(skins->GetUnlockCarProgress(), 1.5f) << "copied as it was";
    EXPECT_TRUE(preferences->HasKey("CashChar3")) << "nothing is deleted";

    // The setter limits the value to 0 to 1, so 1.7 is stored as 1 and -0.2 as 0. The import above
    // does not, which is why 1.5 came through.
    for (auto [value, stored] : {std::pair{1.7f, 1.f}, {-0.2f, 0.f}, {0.25f, 0.25f}}) {
        skins->SetUnlockCarProgress(value);
        EXPECT_EQ(skins->GetUnlockCarProgress(), stored) << value;
    }
}

TEST_F(CharacterSkinsManagerTest, AnOldSelectionOfACarThisGameLacksImportsAsTheStarterCar) {
    // CashChar ids end at 26 and VIPChar ids at 2, so the first two are one past the end. The
    // others are an unknown group and a negative id.
    for (auto [group, id] : {std::pair{"CashChar", 27}, {"VIPChar", 3}, {"Truck", 0}, {"ChestChar", -1}}) {
        // Without the record the next start imports again; otherwise only the first pair would be
        // tested.
        progress.Remove(CharacterSkinsManager::SAVE_KEY);
        preferences->SetString("SelectedCharType", group);
        preferences->SetInt("SelectedCharId", id);
        Restart();
        Start();
        EXPECT_EQ(skins->GetSelected(), Skin("CashChar", 0)) << group << id;
        // The import writes the starter car into the record as well, so here the unknown selection
        // is not kept in the save.
        EXPECT_EQ(Record()->SelectedType, "CashChar") << group << id;
        EXPECT_EQ(Record()->SelectedId, 0) << group << id;
    }
}

TEST_F(CharacterSkinsManagerTest, ASavedSelectionOfAnUnknownCarDrivesTheStarterCarAndStaysOnFile) {
    // The migrated flag is set, so this record is used as it is and no import replaces it.
    progress.Seed("CharacterSkins", R"({"MigratedFromPlayerPrefs":true,"SelectedType":"CashChar","SelectedId":30,)"
                                    R"("UnlockedSkinKeys":["CashChar:0","CashChar:30"]})");
    Start();
    EXPECT_EQ(skins->GetSelected(), Skin("CashChar", 0));
    EXPECT_EQ(Record()->SelectedId, 30) << "a newer build may know the car";

    // The service already answered with the starter car, but the stored id was still 30. The new
    // choice is compared with the stored pair, so this call counts as a change and is saved.
    skins->SetSelected("CashChar", 0);
    EXPECT_EQ(Record()->SelectedId, 0);
}

TEST_F(CharacterSkinsManagerTest, SelectingIsSavedOnlyForAChangeToAKnownCar) {
    Start();
    const int before = Writes();
    // Selecting what is already stored must not cause a write.
    skins->SetSelected("CashChar", 0);
    EXPECT_EQ(Writes(), before) << "the stored pair";

    skins->SetSelected("CashChar", 5);
    EXPECT_EQ(Writes(), before + 1);
    EXPECT_EQ(skins->GetSelected(), Skin("CashChar", 5));
    EXPECT_FALSE(skins->IsUnlocked("CashChar", 5)) << "selecting does not unlock";

    // Unknown groups and ids outside a group are ignored without an exception; both the selection
    // and the number of writes stay the same.
    for (auto [group, id] : {std::pair{"CashChar", 27}, {"VIPChar", 3}, {"VIPChar", -1}, {"", 0}}) {
        skins->SetSelected(group, id);
        EXPECT_EQ(skins->GetSelected(), Skin("CashChar", 5)) << group << id;
    }
    EXPECT_EQ(Writes(), before + 1);
    skins->SetSelected("VIPChar", 2);
    EXPECT_EQ(skins->GetSelected(), Skin("VIPChar", 2));
}

TEST_F(CharacterSkinsManagerTest, UnlockingSavesAndAnnouncesOnlyNewSkins) {
    Start();
    const int before = Writes();
    skins->Unlock("CashChar", 0);
    EXPECT_EQ(Writes(), before);
    EXPECT_TRUE(unlocked.empty());

    // A listener may call back into the service and finds the skin saved already.
    bool seenSaved = false;
    // The order matters: the skin is saved first and announced afterwards. If the event came
    // first, a listener that reads the save would miss the new key.
    skins->OnUnlocked().Add([&](const std::string&, int) {
        seenSaved = progress.Saved("CharacterSkins").find("ChestChar:2") != std::string::npos &&
                    skins->IsUnlocked("ChestChar", 2);
    });
    skins->Unlock("ChestChar", 2);
    // The second call finds the skin owned, so it neither writes nor raises the event.
    skins->Unlock("ChestChar", 2);
    EXPECT_EQ(unlocked, (std::vector<Skin>{{"ChestChar", 2}}));
    EXPECT_TRUE(seenSaved);
    EXPECT_EQ(Writes(), before + 1);

    Restart();
    Start();
    EXPECT_TRUE(skins->IsUnlocked("ChestChar", 2)) << "kept across runs";
}

TEST_F(CharacterSkinsManagerTest, ADamagedListIsRebuiltWithTheStarterCar) {
    // The first list holds a duplicate and lacks the starter car, and the second is null. Both
    // must end as a usable list.
    for (const char* list : {R"("UnlockedSkinKeys":["ChestChar:1","ChestChar:1"])", R"("UnlockedSkinKeys":null)"}) {
        progress.Seed("CharacterSkins",
                      fmt::format(R"({{"MigratedFromPlayerPrefs":true,"SelectedType":"","SelectedId":4,{}}})", list));
        // Cleared for each pass, so the one event expected below comes from this start. Adding the
        // starter car to an existing record is announced, unlike in a new record.
        unlocked.clear();
        Restart();
        Start();
        EXPECT_EQ(unlocked, (std::vector<Skin>{{"CashChar", 0}})) << list;
        EXPECT_EQ(skins->GetSelected(), Skin("CashChar", 0)) << list;
        const auto& keys = Record()->UnlockedSkinKeys;
        ASSERT_TRUE(keys.has_value());
        EXPECT_EQ(std::ranges::count(*keys, "CashChar:0"), 1) << list;
        // At most one and not exactly one, because the null list never held this key.
        EXPECT_LE(std::ranges::count(*keys, "ChestChar:1"), 1) << "duplicates collapse";
    }
}

TEST_F(CharacterSkinsManagerTest, LockedCarsAreCountedAndDrawnFromTheGroupsIds) {
    Start();
    EXPECT_EQ(skins->GetLockedCount("CashChar", 0), 0);
    // The number passed is the size of the group, so ids 0 to 26 are looked at; one of these 27 is
    // owned, which leaves 26.
    EXPECT_EQ(skins->GetLockedCount("CashChar", 27), 26);

    // With id 5 as the only locked one left, a random draw has a single possible result.
    for (int id = 0; id < 27; id++)
        if (id != 5) skins->Unlock("CashChar", id);
    for (int draw = 0; draw < 20; draw++) EXPECT_EQ(skins->GetRandomLockedId("CashChar", 27), 5);
    skins->Unlock("CashChar", 5);
    EXPECT_EQ(skins->GetLockedCount("CashChar", 27), 0);
    // The result is 0 when nothing is locked. Since 0 is also a real id, a caller has to ask
    // GetLockedCount to tell the two apart.
    EXPECT_EQ(skins->GetRandomLockedId("CashChar", 27), 0);

    std::set<int> drawn;
    // With even draws, the chance that 200 of them miss one of the nine ids is below one in a
    // billion. The exact set also shows that 9 itself is never drawn.
    for (int draw = 0; draw < 200; draw++) drawn.insert(skins->GetRandomLockedId("ChestChar", 9));
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(CharacterSkinsManagerTest, AllCarsAreTheFourGroupsWithoutTheVipCars) {
    Start();
    EXPECT_FALSE(skins->HasAnyNonStarterCarUnlocked());
    skins->Unlock("VIPChar", 1);
    EXPECT_FALSE(skins->HasAnyNonStarterCarUnlocked()) << "VIP cars are not among all cars";
    EXPECT_FALSE(skins->AreAllCarsUnlocked());

    unlocked.clear();
    skins->UnlockAllCars();
    // There are 48 cars in the four groups, and the starter car raises no event because it was
    // owned already.
    EXPECT_EQ(unlocked.size(), 47u) << "every car but the starter one, which was owned";
    EXPECT_EQ(unlocked.front(), Skin("CashChar", 1));
    EXPECT_EQ(unlocked.back(), Skin("RaceModeChar", 2));
    EXPECT_TRUE(skins->AreAllCarsUnlocked());
    EXPECT_TRUE(skins->HasAnyNonStarterCarUnlocked());
    EXPECT_FALSE(skins->IsUnlocked("VIPChar", 0));

    // Group and id both count: ChestChar 0 shares the id of the starter car but is not it.
    for (auto [group, id, starter] : {std::tuple{"CashChar", 0, true}, {"CashChar", 1, false}, {"ChestChar", 0, false}})
        EXPECT_EQ(skins->IsStarterCar(group, id), starter) << group << id;
}

TEST_F(CharacterSkinsManagerTest, TheGameAnalyticsReadsTheDrivenSkinAndTheCarProgressFromIt) {
    container->Bind<Analytics::AnalyticsManager>();
    Start();
    skins->Unlock("ChestChar", 3);
    skins->SetSelected("ChestChar", 3);
    skins->SetUnlockCarProgress(0.4f);
    // The analytics id is the group name in lower case, an underscore and the id.
    EXPECT_EQ(container->Resolve<Analytics::AnalyticsManager>().GetSkinId(), "chestchar_3");
    auto* source = container->TryResolve<Analytics::ISkinAnalyticsSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->CarUnlockProgress(), 0.4f);
}

}  // namespace
