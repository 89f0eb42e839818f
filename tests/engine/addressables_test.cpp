/*
 * Checks how assets are found by address, loaded over frames and given back. The fixture points
 * the shared Resources at a temporary folder of small JSON files, and the tests read the use
 * counts there to see who still holds what. Requests finish only when frames run, so each test
 * asks, steps and then looks at the result. A handle from a location holds its own use, while
 * loads made under a group name share one use per address until the whole group is released.
 */
#include "engine/assets/addressables.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

class AddressablesTest : public EngineTest {
protected:
    void SetUp() override {
        Resources::Current().SetRoot(folder.Path());
        // The catalogue maps an address to a path without its extension. The levels file is left
        // out of it on purpose of these tests' second route, where the address itself is the path.
        folder.Write("catalog.json", R"({"ConfigCollection": "configs/config_collection"})");
        folder.Write("configs/config_collection.json", R"({"Configs": []})");
        folder.Write("levels.json", R"({"Levels": [1, 2]})");
    }

    // Uses are counted by path, not by address, so a catalogued asset has to be asked for as
    // "configs/config_collection".
    int Uses(std::string_view path) { return Resources::Current().UseCount(path); }

    TemporaryFolder folder;
    Addressables& addressables = Addressables::Current();
};

TEST_F(AddressablesTest, FindsAnAddressInTheCatalogueOrAsAPathOnALaterFrame) {
    auto catalogued = addressables.Locate("ConfigCollection");
    auto byPath = addressables.Locate("levels");
    auto nowhere = addressables.Locate("Missing");
    EXPECT_FALSE(catalogued.IsCompleted());
    Step();
    EXPECT_THAT(catalogued.Result(), ElementsAre(AssetLocation{"ConfigCollection", "configs/config_collection"}));
    EXPECT_THAT(byPath.Result(), ElementsAre(AssetLocation{"levels", "levels"}));
    // An unknown address is no error at this stage; the lookup completes with an empty list.
    EXPECT_THAT(nowhere.Result(), testing::IsEmpty());
}

TEST_F(AddressablesTest, AHandleHoldsOneUseFromItsLoadToItsRelease) {
    auto handle = addressables.Load({"levels", "levels"});
    EXPECT_FALSE(handle.IsDone());
    EXPECT_THROW(handle.Result(), InvalidOperationException);
    Step();
    ASSERT_TRUE(handle.Succeeded());
    // The index counts from zero, so Levels[1] of [1, 2] is 2.
    EXPECT_EQ(handle.Result()->Member("Levels[1]"), 2);
    EXPECT_EQ(Uses("levels"), 1);
    handle.Release();
    // A second release of the same handle changes nothing, so the count stays at 0 and does not
    // drop below it.
    handle.Release();
    EXPECT_EQ(Uses("levels"), 0);

    auto early = addressables.Load({"levels", "levels"});
    // The load still runs to its end after an early release, but it must not leave a use behind
    // that nobody would give back.
    early.Release();
    Step();
    EXPECT_TRUE(early.IsDone());
    EXPECT_EQ(Uses("levels"), 0) << "released before it was done";

    // A lone brace is not valid JSON, so the load ends as done but not succeeded, and Result
    // throws the asset's error instead of the one for asking too early.
    folder.Write("broken.json", "{");
    auto broken = addressables.Load({"broken", "broken"});
    Step();
    EXPECT_TRUE(broken.IsDone());
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_THROW(broken.Result(), AssetException);
}

TEST_F(AddressablesTest, AGroupLoadsAnAddressOnceAndGivesEverythingBackTogether) {
    auto first = addressables.Load("Configs", "ConfigCollection");
    auto second = addressables.Load("Configs", "ConfigCollection");
    auto levels = addressables.Load("Configs", "levels");
    auto other = addressables.Load("Level", "ConfigCollection");
    // More frames than the single one that a lookup or a load by location takes above.
    Step(3);

    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result(), other.Result()) << "one document, shared";
    // Four requests make three loads, since the second repeats both the group and the address of
    // the first.
    EXPECT_EQ(addressables.LoadCount(), 3) << "once per group and address";
    // One use for "Configs" and one for "Level", however often each group asked.
    EXPECT_EQ(Uses("configs/config_collection"), 2);

    addressables.ReleaseGroup("Configs");
    EXPECT_FALSE(addressables.HasGroup("Configs"));
    EXPECT_EQ(Uses("configs/config_collection"), 1) << "the other group keeps its own";
    EXPECT_EQ(Uses("levels"), 0);
    addressables.ReleaseGroup("Level");
    // Releasing a group that does not exist does nothing.
    addressables.ReleaseGroup("never made");
    EXPECT_EQ(Uses("configs/config_collection"), 0);

    auto again = addressables.Load("Configs", "ConfigCollection");
    Step(3);
    EXPECT_TRUE(again.IsCompleted());
    // The count runs on over releases, from 3 to 4.
    EXPECT_EQ(addressables.LoadCount(), 4) << "a released group loads afresh";
}

TEST_F(AddressablesTest, AnAddressWithNoAssetFailsNamingItAndLeavesAnEmptyGroup) {
    auto task = addressables.Load("Configs", "Missing");
    Step(3);
    ASSERT_TRUE(task.IsCompleted());
    // The failure is kept in the task and thrown when its result is read, not when the load is
    // asked for.
    EXPECT_THAT([&] { task.Result(); }, testing::ThrowsMessage<AssetException>(HasSubstr("'Missing'")));
    EXPECT_TRUE(addressables.HasGroup("Configs"));
    EXPECT_EQ(addressables.LoadCount(), 0);
}
