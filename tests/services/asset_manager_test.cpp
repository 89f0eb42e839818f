/*
 * Checks loading, sharing and releasing of JSON assets by group. Each group keeps its own handles
 * by key: repeated requests within a group share a load, while another group, or another key for
 * the same file, loads a separate object. A fetch by GetAsset needs a finished load, and the kind
 * of error tells whether the key is unknown or still loading. SetUp writes a small catalog and one
 * document into a temporary folder and makes that the resource root.
 */
#include "services/assets/asset_manager.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using testing::HasSubstr;

namespace {

struct Sheet : Object {
    std::string Name;
    // Name is described as a public member for Boost.Describe, so the "Name" entry of the document
    // can be matched to it by reflection.
    BOOST_DESCRIBE_CLASS(Sheet, (Object), (Name), (), ())
};

class AssetManagerTest : public EngineTest {
protected:
    void SetUp() override {
        TypeRegistry::Add<Sheet>("Test.Sheet");
        Resources::Current().SetRoot(folder.Path());
        // Both keys lead to the same file, one used as an address and the other as a reference.
        folder.Write("catalog.json",
                     R"({"Balance": "sheets/balance", "5d2c9a1e-0000-4000-8000-000000000001": "sheets/balance"})");
        folder.Write("sheets/balance.json", R"({"Name": "balance"})");
    }

    TemporaryFolder folder;
    AssetManager assets;
    Addressables& addressables = Addressables::Current();
};

TEST_F(AssetManagerTest, AGroupLoadsAnAssetOnceAndEveryRequestSharesIt) {
    auto first = assets.LoadAsset<Sheet>("A", "Balance");
    auto second = assets.LoadAsset<Sheet>("A", "Balance");
    // Nothing is recorded under the key until frames have run, so this is the error for an unknown
    // key and not the one for a load under way.
    EXPECT_THROW(assets.GetAsset<Sheet>("Balance"), KeyNotFoundException);
    auto sheet = Await(first);
    // Compares the pointers: both requests get the same object.
    EXPECT_EQ(Await(second), sheet);
    EXPECT_EQ(sheet->Name, "balance");
    EXPECT_EQ(addressables.LoadCount(), 1);
    EXPECT_EQ(assets.HandleCount("Balance"), 1);
}

TEST_F(AssetManagerTest, TwoGroupsLoadTwiceAndReleasingOneKeepsTheOther) {
    auto a = Await(assets.LoadAsset<Sheet>("A", "Balance"));
    auto b = Await(assets.LoadAsset<Sheet>("B", "Balance"));
    EXPECT_EQ(addressables.LoadCount(), 2);
    // Both come from the same file, but each load builds an object of its own.
    EXPECT_NE(a, b);

    assets.ReleaseGroup("A");
    EXPECT_FALSE(assets.HasGroup("A"));
    EXPECT_EQ(assets.GetAsset<Sheet>("Balance"), b);
    assets.SetCurrentGroup("B");
    // Releases B, which was made current on the line before, and with it the last handle.
    assets.ReleaseCurrentGroup();
    EXPECT_THROW(assets.GetAsset<Sheet>("Balance"), KeyNotFoundException);
    // Releasing a group that was never used does nothing and must not throw.
    assets.ReleaseGroup("never");
}

TEST_F(AssetManagerTest, ByReferenceIsRecordedApartFromByAddress) {
    auto byAddress = Await(assets.LoadAsset<Sheet>("A", "Balance"));
    auto byReference = Await(assets.LoadAsset<Sheet>("A", AssetReference{"5d2c9a1e-0000-4000-8000-000000000001"}));
    // The handles are kept by the key that was asked for, not by the file behind it, so the two
    // requests do not share.
    EXPECT_NE(byAddress, byReference);
    EXPECT_EQ(byReference->Name, "balance");
    EXPECT_EQ(assets.HandleCount("Balance"), 1);
    EXPECT_EQ(assets.HandleCount("5d2c9a1e-0000-4000-8000-000000000001"), 1);
}

TEST_F(AssetManagerTest, MissingAddressFailsAndLeavesAnEmptyGroup) {
    auto missing = assets.LoadAsset<Sheet>("A", "Nowhere");
    // Runs frames until the load has ended, so that the error is raised by Result inside the try
    // block.
    StepUntil([&] { return missing.IsCompleted(); });
    try {
        missing.Result();
        ADD_FAILURE() << "a missing asset loaded";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Asset with key 'Nowhere' not found");
    }
    EXPECT_TRUE(assets.HasGroup("A"));
    // The group is created by the request itself and stays, but a failed load leaves no handle in
    // it.
    EXPECT_EQ(assets.HandleCount("Nowhere"), 0);
}

TEST_F(AssetManagerTest, AskingBeforeTheLoadEndsIsAnInvalidOperation) {
    auto load = assets.LoadAsset<Sheet>("A", "Balance");
    StepUntil([&] { return assets.HandleCount("Balance") == 1; });
    // The handle may be recorded in the same frame in which the load ends. There is then no moment
    // in between to test, and the check is skipped.
    if (!load.IsCompleted()) {
        try {
            assets.GetAsset<Sheet>("Balance");
            ADD_FAILURE() << "an asset under way was handed out";
        } catch (const InvalidOperationException& error) {
            EXPECT_THAT(error.what(), HasSubstr("'Balance'"));
        }
    }
    EXPECT_NE(Await(load), nullptr);
    // No current group has been set in this test, so there is nowhere to put the asset.
    EXPECT_THROW(assets.LoadAssetToCurrentGroup<Sheet>("Balance"), ArgumentException);
}

}  // namespace
