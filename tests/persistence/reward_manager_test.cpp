#include "persistence/economy/reward_manager.h"

#include "common/factory/object_creator.h"
#include "economy_fixture.h"
#include "engine/inject/injector.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/currency_reward_receiver.h"
#include "persistence/economy/inventory_item_factory.h"
#include "persistence/economy/inventory_item_reward.h"
#include "persistence/economy/inventory_item_reward_receiver.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/reward_migrator.h"
#include "persistence/economy/wallet_manager.h"
#include "services/configs/composite_parts.h"
#include "services/initialization/initialization_manager.h"

using namespace Velmora::Rewards;
using Velmora::Analytics::Placement;
using Velmora::Analytics::PlacementPtr;
using Velmora::Currency::CurrencyReward;

namespace EconomyTest {
namespace {

/// The start-up list, finished when the test says so.
/// What every receiver below has heard, in order.
std::vector<std::string> heard;

/// A reward of the game's own, named so that the order of receiving shows.
class TokenReward final : public Object, public IReward {
public:
    TokenReward() = default;
    explicit TokenReward(std::string name, std::int64_t amount = 1) : Name(std::move(name)), Count(amount) {}
    std::string Id() const override { return Name; }
    std::int64_t Amount() const override { return Count; }
    const Velmora::Configs::CompositeConfig* Extensions() override { return nullptr; }
    std::shared_ptr<IReward> Clone() const override { return std::make_shared<TokenReward>(Name, Count); }
    bool SameAs(const IReward& reward) const override { return reward.Id() == Id(); }
    bool Merge(const IReward&) override { return false; }
    void SetAmount(std::int64_t value) override { Count = value; }

    std::string Name;
    std::int64_t Count = 1;
    BOOST_DESCRIBE_CLASS(TokenReward, (Object, IReward), (Name, Count), (), ())
};

/// A reward class that nothing in this build receives.
class BadgeReward final : public Object, public IReward {
public:
    std::string Id() const override { return "badge"; }
    std::int64_t Amount() const override { return 1; }
    const Velmora::Configs::CompositeConfig* Extensions() override { return nullptr; }
    std::shared_ptr<IReward> Clone() const override { return std::make_shared<BadgeReward>(); }
    bool SameAs(const IReward& reward) const override { return reward.Id() == Id(); }
    bool Merge(const IReward&) override { return false; }
    void SetAmount(std::int64_t) override {}
    BOOST_DESCRIBE_CLASS(BadgeReward, (Object, IReward), (), (), ())
};

class TokenReceiver final : public Object,
                            public IInstantRewardReceiver<TokenReward>,
                            public IStagableRewardReceiver<TokenReward> {
public:
    using IInstantRewardReceiver<TokenReward>::Receive;
    using IStagableRewardReceiver<TokenReward>::OnStaged;
    const Type& RewardType() const override { return TypeOf<TokenReward>(); }
    void Receive(const PlacementPtr& placement, TokenReward& reward) override {
        heard.push_back("received " + reward.Name + " at " + Placement::ToString(placement.get()));
    }
    void OnStaged(const PlacementPtr&, TokenReward& reward, const std::string&) override {
        heard.push_back("staged " + reward.Name);
    }
};

/// Shows a group and then receives what it holds, as the free pass does.
class ShownRewards final : public Object, public IDefaultStagedRewardReceiver {
public:
    void Inject(Injector& inject) override { inject(_rewards); }
    void Receive(const std::string& group) override {
        heard.push_back("group " + group);
        for (const RewardHandle& handle : _rewards->GetStagedRewards(group))
            if (handle.Reward->Amount() != 0) _rewards->ReceiveRewardInstantly(handle);
    }

private:
    IRewardManager* _rewards = nullptr;
};

class RewardManagerTest : public EconomyFixture {
protected:
    RewardManagerTest() {
        TypeRegistry::Add<TokenReward>("Test.TokenReward");
        TypeRegistry::Add<BadgeReward>("Test.BadgeReward");
        heard.clear();
    }

    RewardManager& Start(const std::shared_ptr<MemoryProgressManager>& save) {
        save->AddMigrator(migrator);
        services = &*runs.emplace_back(std::make_unique<Container>());
        services->BindInstance(save);
        services->BindExisting(provider);
        services->Bind<StartUp>();
        services->Bind<Velmora::Factory::ObjectCreator>();
        services->Bind<Velmora::Currency::WalletManager>();
        services->Bind<Velmora::Inventory::InventoryItemFactory>();
        services->Bind<Velmora::Inventory::InventoryManager>();
        services->Bind<Velmora::Currency::CurrencyRewardReceiver>();
        services->Bind<Velmora::Inventory::InventoryItemRewardReceiver>();
        services->Bind<TokenReceiver>();
        services->Bind<ShownRewards>();
        services->Bind<RewardManager>();
        Await(services->Resolve<Velmora::Currency::WalletManager>().Initialize());
        Await(services->Resolve<Velmora::Inventory::InventoryManager>().Initialize());
        auto& rewards = services->Resolve<RewardManager>();
        Await(rewards.Initialize());
        return rewards;
    }
    void CompleteStartUp() { services->Resolve<StartUp>().OnComplete().Invoke(); }
    std::int64_t Cash() { return services->Resolve<Velmora::Currency::WalletManager>().GetCurrentAmount(*cash); }
    const JsonValue& Staged() { return progress->files.at("Rewards")["StagedRewards"]; }

    RewardManager::PersistentData::Migrator migrator;
    std::vector<std::unique_ptr<Container>> runs;
    Container* services = nullptr;
};

TEST_F(RewardManagerTest, AGrantBeforeStartUpWaitsInTheSaveAndIsReceivedWhenStartUpCompletes) {
    RewardManager& rewards = Start(progress);
    rewards.ReceiveRewardInstantly(Placement::FromPlace("free_pass_reward"),
                                   std::make_shared<CurrencyReward>(cash, 50));
    EXPECT_EQ(Cash(), 0);
    progress->StageAndCommitChanges();
    ASSERT_EQ(Staged().size(), 1u);
    const JsonValue& handle = Staged()[0];
    EXPECT_EQ(handle["Id"].get<std::string>().size(), 36u);
    EXPECT_EQ(handle["Group"].get<std::string>().size(), 36u);
    EXPECT_EQ(handle["Placement"].dump(), R"({"Place":"free_pass_reward","Reason":"implicit"})");
    EXPECT_EQ(
        handle["Reward"].dump(),
        fmt::format(R"({{"$type":"Velmora.Currency.CurrencyReward, Game","Currency":"{}","Amount":50}})", CashId));
    EXPECT_EQ(progress->files.at("Rewards")["$Version"], 1);

    CompleteStartUp();
    EXPECT_TRUE(rewards.IsReadyToReceive());
    EXPECT_EQ(Cash(), 50);
    progress->StageAndCommitChanges();
    EXPECT_TRUE(Staged().empty());

    // Once started, a grant is applied at once and the list and the save are left alone.
    const int marks = progress->dirtyMarks["Rewards"];
    rewards.ReceiveRewardInstantly(nullptr, std::make_shared<CurrencyReward>(cash, 7));
    rewards.ReceiveRewardInstantly(RewardHandle{"not-staged", "g", nullptr, std::make_shared<CurrencyReward>(cash, 3)});
    EXPECT_EQ(Cash(), 60);
    EXPECT_EQ(progress->dirtyMarks["Rewards"], marks);
}

TEST_F(RewardManagerTest, RewardsLeftByAnEarlierRunAreReceivedFirstInStagingOrder) {
    RewardManager& first = Start(progress);
    first.StageRewards(std::make_shared<Placement>("chest", "open"),
                       {std::make_shared<TokenReward>("a"), std::make_shared<TokenReward>("b")});
    progress->StageAndCommitChanges();

    progress = Restarted();
    RewardManager& second = Start(progress);
    second.ReceiveRewardsInstantly(Placement::FromPlace("race"), {std::make_shared<TokenReward>("c")});
    EXPECT_THAT(heard, testing::ElementsAre("staged a", "staged b", "staged c"));
    heard.clear();
    CompleteStartUp();
    EXPECT_THAT(heard, testing::ElementsAre("received a at chest_open", "received b at chest_open",
                                            "received c at race_implicit"));
    EXPECT_TRUE(second.GetStagedRewards("").empty());
}

TEST_F(RewardManagerTest, AnEmptyGroupIsANewOneAndAStagedReceiverGetsExactlyTheGroupUsed) {
    RewardManager& rewards = Start(progress);
    CompleteStartUp();
    const auto token = std::make_shared<TokenReward>("t");
    const std::string made = rewards.StageReward(nullptr, token, "");
    EXPECT_EQ(made.size(), 36u);
    EXPECT_NE(rewards.StageReward(nullptr, token), made);
    EXPECT_EQ(rewards.StageReward(nullptr, token, "free_pass_reward"), "free_pass_reward");
    EXPECT_EQ(rewards.GetStagedRewards(made).size(), 1u);
    EXPECT_TRUE(rewards.GetStagedRewards("nobody").empty());

    heard.clear();
    rewards.StageAndReceiveReward<ShownRewards>(nullptr, std::make_shared<CurrencyReward>(cash, 5));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].size(), std::string("group ").size() + 36);
    EXPECT_EQ(Cash(), 5);
    EXPECT_EQ(rewards.GetStagedRewards("free_pass_reward").size(), 1u);

    // A reward of nothing is shown but stays for the group's receiver to decide.
    rewards.StageAndReceiveRewards<ShownRewards>(nullptr, {std::make_shared<CurrencyReward>(cash, 0)}, "empty");
    EXPECT_EQ(rewards.GetStagedRewards("empty").size(), 1u);
}

TEST_F(RewardManagerTest, RemovesOnlyHandlesOfThatVeryPlacementAndReward) {
    RewardManager& rewards = Start(progress);
    const PlacementPtr here = Placement::FromPlace("here");
    const auto token = std::make_shared<TokenReward>("t");
    rewards.StageReward(here, token, "g");
    rewards.StageReward(Placement::FromPlace("here"), token, "g");
    rewards.StageReward(here, token->Clone(), "g");
    rewards.StageReward(here, token, "other");
    rewards.RemoveStagedReward(here, token, "g");
    EXPECT_EQ(rewards.GetStagedRewards("g").size(), 2u);
    EXPECT_EQ(rewards.GetStagedRewards("other").size(), 1u);
}

TEST_F(RewardManagerTest, AStagedRewardThatCannotBeReceivedStaysStagedAndTheRestStillArrive) {
    progress->files["Rewards"] = JsonValue::parse(fmt::format(
        R"({{"StagedRewards":[)"
        R"({{"Id":"1","Group":"g","Placement":null,"Reward":{{"$type":"Gone.FromThisBuild, Game","Amount":3}}}},)"
        R"({{"Id":"2","Group":"g","Placement":null,"Reward":{{"$type":"Velmora.Currency.CurrencyReward, Game","Currency":"{0}","Amount":9}}}},)"
        R"({{"Id":"3","Group":"g","Placement":null,"Reward":{{"$type":"Test.BadgeReward, Game"}}}},)"
        R"({{"Id":"4","Group":"g","Placement":null,"Reward":null}},)"
        R"({{"Id":"5","Group":"g","Placement":null,"Reward":{{"$type":"Velmora.Currency.CurrencyReward, Game","Currency":"{1}","Amount":20}}}}],)"
        R"("$Version":1}})",
        "0b9f3c57-6a41-4d2e-9b1f-2c7e5d8a0fff", CashId));
    RewardManager& rewards = Start(progress);
    log.TakeErrors();  // the unreadable reward and the unknown currency, met while reading
    CompleteStartUp();
    EXPECT_EQ(Cash(), 20);
    std::vector<std::string> left;
    for (const RewardHandle& handle : rewards.GetStagedRewards("g")) left.push_back(handle.Id);
    EXPECT_THAT(left, testing::ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(log.TakeErrors().size(), 4u);
}

TEST_F(RewardManagerTest, RewardsSavedByPlaceInAnOlderBuildAreReceivedAfterTheUpgrade) {
    progress->files["Rewards"] = JsonValue::parse(fmt::format(
        R"({{"StagedRewards":{{"level_win":[{{"$type":"Velmora.Currency.CurrencyReward, Game","Currency":"{}","Amount":4}},)"
        R"({{"$type":"Test.TokenReward, Game","Name":"old"}}]}}}})",
        CashId));
    Start(progress);
    CompleteStartUp();
    EXPECT_EQ(Cash(), 4);
    EXPECT_THAT(heard, testing::ElementsAre("received old at level_win_saveMigration"));
    progress->StageAndCommitChanges();
    EXPECT_TRUE(Staged().empty());
    EXPECT_EQ(progress->files.at("Rewards")["$Version"], 1);
}

TEST_F(RewardManagerTest, AStagedRewardReadFromTheSaveFindsItsOwnPartsBeforeThoseOfItsCurrency) {
    cash->Extensions.Add(std::make_shared<Velmora::Configs::Icon>());
    progress->files["Rewards"] = JsonValue::parse(fmt::format(
        R"({{"StagedRewards":[{{"Id":"1","Group":"g","Placement":null,"Reward":{{"$type":"Velmora.Currency.CurrencyReward, Game",)"
        R"("Currency":"{}","Amount":1,"Ext":{{"parts":[{{"$type":"Velmora.Configs.Int, Game","Value":3}}]}}}}}}],"$Version":1}})",
        CashId));
    RewardManager& rewards = Start(progress);
    auto staged = rewards.GetStagedRewards("g");
    ASSERT_EQ(staged.size(), 1u);
    const Velmora::Configs::CompositeConfig* parts = staged[0].Reward->Extensions();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(Velmora::Configs::ValueOf(parts->Get<Velmora::Configs::Int>()), 3);
    EXPECT_TRUE(parts->Has<Velmora::Configs::Icon>());
}

TEST_F(RewardManagerTest, TwoReceiversForOneRewardClassAreAnError) {
    Container services;
    services.BindExisting(*progress);
    services.Bind<StartUp>();
    services.Bind<TokenReceiver>();
    services.Bind<TokenReceiver>();
    services.Bind<RewardManager>();
    EXPECT_THROW(Await(services.Resolve<RewardManager>().Initialize()), DuplicateKeyException);
}

TEST(RewardMigration, TurnsRewardsByPlaceIntoHandlesAndTextPlacementsIntoObjects) {
    const JsonValue old = JsonValue::parse(
        R"({"StagedRewards":{"chest":[{"Amount":1},7,{"Amount":2}],"broken":5,"race":[{"Amount":3}]}})");
    const JsonValue migrated = RewardManager::PersistentData::Migrator::ToVersion1(old);
    const JsonValue& handles = migrated["StagedRewards"];
    ASSERT_EQ(handles.size(), 3u);
    EXPECT_EQ(handles[0]["Group"], handles[1]["Group"]);
    EXPECT_NE(handles[0]["Group"], handles[2]["Group"]);
    EXPECT_NE(handles[0]["Id"], handles[1]["Id"]);
    EXPECT_EQ(handles[0]["Id"].get<std::string>().size(), 36u);
    EXPECT_EQ(handles[1]["Placement"].dump(), R"({"Place":"chest","Reason":"saveMigration"})");
    EXPECT_EQ(handles[1]["Reward"].dump(), R"({"Amount":2})");
    EXPECT_EQ(handles[2]["Placement"]["Place"], "race");

    const JsonValue texts =
        JsonValue::parse(R"({"StagedRewards":[{"Id":"1","Placement":"vip"},{"Id":"2","Placement":null}]})");
    EXPECT_EQ(
        RewardManager::PersistentData::Migrator::ToVersion1(texts).dump(),
        R"({"StagedRewards":[{"Id":"1","Placement":{"Place":"vip","Reason":"saveMigration"}},{"Id":"2","Placement":null}]})");
}

}  // namespace
}  // namespace EconomyTest
