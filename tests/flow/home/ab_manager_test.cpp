/*
 * Checks how ABManager draws an arm by weight, remembers it and shuffles lists. The drawn name is
 * stored in the preferences under "AssignedGroup_" and the group's name, and a stored name wins
 * over a new draw. SetUp therefore installs preferences held in memory, and a test that wants a
 * fresh draw deletes the key.
 */
#include "flow/home/ab_manager.h"

#include <algorithm>
#include <map>

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"

namespace {

class ABManagerTest : public EngineTest {
protected:
    void SetUp() override {
        Device::Install(std::make_unique<MemoryPreferences>());
        manager = &Scenes::NewObject("AB").Add<ABManager>();
        // The weights add up to 4, so cheap should come up in a quarter of the draws, dear in
        // three quarters and free in none.
        manager->abGroups = {{"price", {{"cheap", 1, "0.99"}, {"dear", 3, "1.99"}, {"free", 0, "0"}}},
                             {"colour", {{"red", 1, "#f00"}}}};
    }

    ABManager* manager = nullptr;
};

TEST_F(ABManagerTest, DrawsByWeightAndNeverAZeroWeight) {
    std::map<std::string, int> drawn;
    // About 1000 cheap and 3000 dear are expected, a ratio of 3; the bounds of 2.5 and 3.5 leave
    // room for chance.
    for (int draw = 0; draw < 4000; draw++) {
        Device::Preferences().DeleteKey("AssignedGroup_price");
        const ABVariant* variant = manager->GetCurrentABVariant("price");
        ASSERT_NE(variant, nullptr);
        drawn[variant->variantName]++;
    }
    // Looking up a name that was never drawn adds it with 0, so a missing entry passes as well.
    EXPECT_EQ(drawn["free"], 0);
    const float ratio = float(drawn["dear"]) / float(drawn["cheap"]);
    EXPECT_GT(ratio, 2.5f) << drawn["dear"] << " / " << drawn["cheap"];
    EXPECT_LT(ratio, 3.5f) << drawn["dear"] << " / " << drawn["cheap"];
}

TEST_F(ABManagerTest, KeepsTheFirstDrawInThePreferencesForGood) {
    const ABVariant* first = manager->GetCurrentABVariant("price");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Device::Preferences().GetString("AssignedGroup_price"), first->variantName);
    // The same pointer comes back because the arm lives in this manager's own groups.
    for (int again = 0; again < 20; again++) EXPECT_EQ(manager->GetCurrentABVariant("price"), first);

    // A second manager, as after a restart, reads the same arm; the first one stays the one in charge.
    ABManager& second = Scenes::NewObject("AB again").Add<ABManager>();
    second.abGroups = manager->abGroups;
    // The second manager holds a copy of the groups, so the names are compared, not the pointers.
    EXPECT_EQ(second.GetCurrentABVariant("price")->variantName, first->variantName);
    Ref<ABManager> copy = &second;
    Step();
    EXPECT_FALSE(copy) << "a second manager removes itself";
    EXPECT_EQ(ABManager::Instance().Get(), manager);

    EXPECT_EQ(manager->GetCurrentABVariant("no such test"), nullptr);
    Device::Preferences().SetString("AssignedGroup_colour", "renamed");
    // No new draw is made, although red is there with weight 1.
    EXPECT_EQ(manager->GetCurrentABVariant("colour"), nullptr) << "a remembered arm that is gone is none";

    // The index counts from zero, so 2 is free, the arm that drawing cannot reach.
    manager->SetABVariant(2);
    EXPECT_EQ(manager->GetCurrentABVariant("price")->variantValue, "0") << "set by hand, even at weight 0";
}

TEST_F(ABManagerTest, ShufflesInPlaceKeepingEveryItem) {
    std::vector<int> none, one{7}, many{1, 2, 3, 4, 5, 6, 7, 8};
    ABManager::Shuffle(none);
    ABManager::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> shuffled = many;
    bool moved = false;
    // A fair shuffle of eight items keeps the order once in 40320 times, so a few rounds are
    // allowed before calling it unmoved.
    for (int round = 0; round < 5 && !moved; round++) {
        ABManager::Shuffle(shuffled);
        moved = shuffled != many;
    }
    EXPECT_TRUE(moved);
    // Sorting brings back the starting list only if no item was lost or doubled.
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, many);
}

}  // namespace
