// The A/B group's configs, from a collection file of test configs in a temporary folder.
#include <fmt/format.h>

#include "../ad_test_doubles.h"
#include "common/factory/object_creator.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "monetization/remoteconfig/firebase_ab_group_config_provider.h"
#include "services/assets/asset_manager.h"
#include "services/configs/register_config_types.h"
#include "support/crash_report_journal.h"
#include "support/engine_test.h"
#include "support/quiet_analytics.h"
#include "support/temporary_folder.h"

using namespace Velmora::Configs;
using Velmora::FirebaseManager::FirebaseABGroupConfigProvider;

namespace {

// A config that takes part in the A/B test: the provider picks one entry by its group id. Grip
// tells a test which entry was picked. The described members are those that the collection file
// fills by name.
struct Handling : TypedConfig, IABGroupConfig {
    std::string ABGroupId = "local_config";
    float Grip = 0;
    const std::string& GetABGroupId() const override { return ABGroupId; }
    BOOST_DESCRIBE_CLASS(Handling, (TypedConfig, IABGroupConfig), (ABGroupId, Grip), (), ())
};
// An ordinary config outside any group, found by the Id it has from its base.
struct Coin : Config, ISearchableConfig {
    BOOST_DESCRIBE_CLASS(Coin, (Config, ISearchableConfig), (), (), ())
};

/// Notes each group change as "add b".
class GroupAnalytics final : public QuietAnalytics {
public:
    void ChangeAbGroup(const std::string& group, const std::string& action) override {
        changes.push_back(action + " " + group);
    }
    std::vector<std::string> changes;
};

// Each call of Start plays a new run of the game. The container and the provider are made anew,
// while the saves, the remote values and the two recorders belong to the fixture and live on, so a
// test can see what a restart remembers.
class ABGroupProviderTest : public EngineTest {
protected:
    void SetUp() override {
        Services::RegisterConfigTypes();
        // The names must match the "$type" values in the entries written below, and must be
        // registered before a collection is read.
        TypeRegistry::Add<Handling>("Test.Handling");
        TypeRegistry::Add<Coin>("Test.Coin");
        TypeRegistry::Add<FirebaseABGroupConfigProvider::PersistentData>();
        Resources::Current().SetRoot(folder.Path());
        folder.Write("catalog.json", R"({"ConfigCollection": "configs/ConfigCollection"})");
        Collection({HandlingEntry("local_config", 1), HandlingEntry("b", 2), CoinEntry("c0")});
    }
    void TearDown() override {
        // Lets go of the services while the engine is still up; the provider pointer is invalid
        // after this.
        container.reset();
        EngineTest::TearDown();
    }

    static std::string HandlingEntry(std::string_view group, float grip) {
        // Doubled braces are fmt's way of writing a single one, so the group "b" with grip 2 gives
        // an entry with "ABGroupId": "b" and "Grip": 2.
        return fmt::format(R"({{"$type": "Test.Handling", "ABGroupId": "{}", "Grip": {}}})", group, grip);
    }
    static std::string CoinEntry(std::string_view id) {
        return fmt::format(R"({{"$type": "Test.Coin", "Id": {{"Value": "{}"}}}})", id);
    }
    // Overwrites the whole file. A test that wants other entries calls it before Start, which is
    // where the file is read.
    void Collection(std::vector<std::string> entries) {
        folder.Write("configs/ConfigCollection.json", fmt::format(R"({{"Configs": [{}]}})", fmt::join(entries, ",")));
    }

    /// A new run over the same saves with that remote group.
    FirebaseABGroupConfigProvider& Start(std::string remoteGroup) {
        // The old container goes away here, and with it the provider of the previous run.
        // References kept from an earlier Start must not be used any more.
        container = std::make_unique<Container>();
        remote->strings["ab_group"] = std::move(remoteGroup);
        container->BindInstance(saves);
        container->BindInstance(remote);
        container->BindInstance(analytics);
        container->BindInstance(crashes);
        container->Bind<Velmora::Factory::ObjectCreator>();
        container->Bind<AssetManager>();
        container->Bind<FirebaseABGroupConfigProvider>();
        provider = &container->Resolve<FirebaseABGroupConfigProvider>();
        Await(provider->Initialize());
        return *provider;
    }
    float Grip() { return provider->Get<::Handling>().Grip; }

    TemporaryFolder folder;
    std::shared_ptr<BoundSaves> saves = std::make_shared<BoundSaves>();
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<GroupAnalytics> analytics = std::make_shared<GroupAnalytics>();
    std::shared_ptr<CrashReportJournal> crashes = std::make_shared<CrashReportJournal>();
    std::unique_ptr<Container> container;
    FirebaseABGroupConfigProvider* provider = nullptr;
};

}  // namespace

TEST_F(ABGroupProviderTest, ServesThePlayersGroupElseTheLocalOneAndReportsEachChange) {
    struct Case {
        std::string remote;
        float grip;
        std::vector<std::string> changes;
    };
    // The cases run over the same saves, so their order matters: each list of changes follows from
    // the group the case before left behind. A repeated group reports nothing, and a blank remote
    // value keeps "b". Moving from "b" to "c" reports a removal and an addition, while the
    // handling falls back to the local one with grip 1.
    for (const Case& each : {
             Case{"local_config", 1, {"add local_config"}},
             Case{"local_config", 1, {}},
             Case{"b", 2, {"remove local_config", "add b"}},
             Case{"   ", 2, {}},
             Case{"c", 1, {"remove b", "add c"}},
         }) {
        SCOPED_TRACE(each.remote);
        analytics->changes.clear();
        Start(each.remote);
        EXPECT_EQ(Grip(), each.grip) << "group c has no handling of its own";
        EXPECT_EQ(analytics->changes, each.changes);
        // The file holds two handlings, but only the one in force is served, in a list as well as
        // singly.
        EXPECT_EQ(provider->GetAll<::Handling>().size(), 1u);
    }
    // The player stays in group "c" although no config names it; the possible groups below list
    // only those found in the collection.
    EXPECT_EQ(provider->Data()->AB_Group, "c");
    EXPECT_THAT(provider->GetPossibleABGroups(), testing::ElementsAre("local_config", "b"));
    EXPECT_NE(provider->Get<::Coin>("c0"), nullptr) << "configs outside the test are served as they are";
    // An empty id is answered with null, whereas an id that is not in the collection throws.
    EXPECT_EQ(provider->Get(""), nullptr);
    EXPECT_THROW(provider->Get("nope"), KeyNotFoundException);
    EXPECT_TRUE(log.Contains("[Firebase] Remote Config Values\nab_group = c\n"));
}

TEST_F(ABGroupProviderTest, AForcedGroupHoldsAcrossRestartsUntilItIsLifted) {
    Start("local_config");
    Await(provider->ForseChangeABGroup("b"));
    EXPECT_EQ(Grip(), 2);
    // A restart with a different remote group: grip 2 shows that the forced "b" was read back from
    // the saves.
    Start("local_config");
    EXPECT_EQ(Grip(), 2) << "the remote group is not read while a group is forced";
    // The test looks at the result only after another restart, when the remote group counts again
    // and is the one saved.
    provider->DisableForceChangedGroup();
    Start("local_config");
    EXPECT_EQ(Grip(), 1);
    EXPECT_EQ(provider->Data()->AB_Group, "local_config");
}

TEST_F(ABGroupProviderTest, ADuplicateOrdinaryConfigIsLoggedRecordedAndSkipped) {
    // The duplicate stands in the middle, so the test can tell skipping one entry from giving up
    // on the rest: c1 comes after it and must still be served.
    Collection({HandlingEntry("local_config", 1), CoinEntry("c0"), CoinEntry("c0"), CoinEntry("c1")});
    Start("local_config");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Error in config c0, ")));
    // The same failure goes to the crash reports once, beside the single line in the log.
    EXPECT_EQ(crashes->recorded.size(), 1u);
    EXPECT_EQ(provider->GetAll<::Coin>().size(), 2u) << "the configs after it are still served";
}
