/*
 * Exercises the wallet service on a save kept in memory, from single amounts and their events to
 * the JSON that is stored. Start builds a WalletManager in a container of its own and initializes
 * it, and starting a second one on Restarted() stands for the next run of the game. The manager
 * picks the wallet from the currency, which for cash is "meta", while GetWallet reaches a wallet
 * by name. Changes mark the record "Wallet" dirty, and StageAndCommitChanges then writes it. The
 * last test rounds float prices and needs no wallet.
 */
#include "persistence/economy/wallet_manager.h"

#include <limits>

#include "common/events/observable_extensions.h"
#include "economy_fixture.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/money.h"

using namespace Velmora::Currency;
using Velmora::Analytics::Placement;
using Velmora::Analytics::PlacementPtr;
using Velmora::DisposableActions::AddListener;

namespace EconomyTest {
namespace {

/// The wallet record's own migration belongs to the save service; here it only gives the record its version.
class WalletVersion final : public Object, public Velmora::SaveProgress::IMigrator {
public:
    const Type& DataType() const override { return TypeOf<WalletManager::PersistentData>(); }
    std::vector<Velmora::SaveProgress::MigrationStep> Steps() override {
        // A single step that hands the record back unchanged is enough for the saves to carry
        // "$Version":1.
        return {[](JsonValue record) { return record; }};
    }
};

class WalletManagerTest : public EconomyFixture {
protected:
    // Each start keeps its container in runs, so the returned manager and its wallets stay valid
    // until the test ends, even after a second start. The migrator is added before Initialize,
    // which is when the saved record is taken over.
    WalletManager& Start(const std::shared_ptr<MemoryProgressManager>& save) {
        save->AddMigrator(version);
        auto& services = *runs.emplace_back(std::make_unique<Container>());
        services.BindInstance(save);
        services.Bind<WalletManager>();
        auto& manager = services.Resolve<WalletManager>();
        Await(manager.Initialize());
        return manager;
    }

    /// What the listeners of a wallet hear, in order.
    void Listen(Wallet& wallet, const CurrencyConfig& config) {
        // The listeners outlive this call, so they share ownership of the list. A later Listen
        // puts a new list into heardBy.
        auto heard = std::make_shared<std::vector<std::string>>();
        // Builds a listener that notes its name, both amounts and the placement, such as "currency
        // changed 0->10 shop_buy". Without a placement the line ends in a space, which the
        // expected texts below have to include.
        auto args = [heard](std::string name) {
            return [heard, name](const CurrencyChangedArgs& change) {
                heard->push_back(fmt::format("{} {}->{} {}", name, change.Previous, change.Current,
                                             Placement::ToString(change.Placement.get())));
            };
        };
        AddListener(wallet.ChangedAction(), [heard] { heard->push_back("changed"); });
        AddListener(wallet.IncreasedAction(), [heard](const CurrencyConfig* const&) { heard->push_back("increased"); });
        AddListener(wallet.ReducedAction(), [heard](const CurrencyConfig* const&) { heard->push_back("reduced"); });
        wallet.CurrencyChangedActions().AddListener(&config, args("currency changed"));
        wallet.CurrencyIncreasedActions().AddListener(&config, args("currency increased"));
        wallet.CurrencyReducedActions().AddListener(&config, args("currency reduced"));
        heardBy = heard;
    }

    // Declared before runs, so the containers are destroyed while the migrator still exists.
    WalletVersion version;
    std::vector<std::unique_ptr<Container>> runs;
    std::shared_ptr<std::vector<std::string>> heardBy;
};

TEST_F(WalletManagerTest, SavesCurrentEarnedAndSpentInTheWalletOfTheCurrencyAndKeepsThemAcrossARestart) {
    WalletManager& wallets = Start(progress);
    const PlacementPtr fare = std::make_shared<Placement>("level", "fare");
    wallets.IncreaseCurrencyAmount(*cash, 10, fare);
    wallets.IncreaseCurrencyAmount(*cash, 5, fare);
    EXPECT_TRUE(wallets.TryReduceCurrencyAmount(*cash, 7, fare));
    progress->StageAndCommitChanges();
    // Earned and Spent are running totals beside the balance: 10 + 5 makes 15 earned, 7 are spent,
    // and 15 - 7 leaves 8. Doubled braces in the pattern stand for single ones in the JSON.
    EXPECT_EQ(
        progress->FileText("Wallet"),
        fmt::format(R"({{"Wallets":{{"meta":{{"Current":{{"{0}":8}},"Earned":{{"{0}":15}},"Spent":{{"{0}":7}}}}}},)"
                    R"("$Version":1,"$appVersion":"1.0.0"}})",
                    CashId));

    WalletManager& again = Start(Restarted());
    EXPECT_EQ(again.GetCurrentAmount(*cash), 8);
    EXPECT_EQ(again.GetEarnedAmount(*cash), 15);
    EXPECT_EQ(again.GetSpentAmount(*cash), 7);
    // The loaded wallet works on the record's own data: a change is saved without copying.
    again.GetWallet("meta").IncreaseCurrencyAmount(*cash, 2, nullptr);
    EXPECT_EQ(again.GetCurrentAmount(*cash), 10);
}

TEST_F(WalletManagerTest, AWalletReadBeforeTheSavesAreOpenTakesTheSavedAmountsAndKeepsThemSaved) {
    Start(progress).IncreaseCurrencyAmount(*cash, 40, nullptr);
    progress->StageAndCommitChanges();

    // A screen reads its cash before the wallet service has started.
    const std::shared_ptr<MemoryProgressManager> save = Restarted();
    // These are the steps of Start without Initialize, which leaves room to read the wallet first.
    save->AddMigrator(version);
    auto& services = *runs.emplace_back(std::make_unique<Container>());
    services.BindInstance(save);
    services.Bind<WalletManager>();
    auto& wallets = services.Resolve<WalletManager>();
    Wallet& early = wallets.GetWallet("meta");
    EXPECT_EQ(early.GetCurrencyAmount(*cash), 0);

    // Initialize has to fill the wallet that was already handed out. With a new object in its
    // place, the early reference would stay at 0 and its later change would miss the save, which
    // expects 40 + 2 = 42.
    Await(wallets.Initialize());
    EXPECT_EQ(early.GetCurrencyAmount(*cash), 40);
    early.IncreaseCurrencyAmount(*cash, 2, nullptr);
    save->StageAndCommitChanges();
    EXPECT_THAT(save->FileText("Wallet"), testing::HasSubstr(fmt::format(R"("Current":{{"{}":42}})", CashId)));
}

TEST_F(WalletManagerTest, RaisesTheWalletEventsAndThePerCurrencyEventsInTheirOwnOrders) {
    WalletManager& wallets = Start(progress);
    Wallet& wallet = wallets.GetWallet("meta");
    Listen(wallet, *cash);
    const PlacementPtr shop = std::make_shared<Placement>("shop", "buy");

    // Increase and reduce tell the wallet-wide listeners first, both "changed" and the direction,
    // and then those of the currency.
    wallets.IncreaseCurrencyAmount(*cash, 10, shop);
    EXPECT_THAT(*heardBy, testing::ElementsAre("changed", "increased", "currency changed 0->10 shop_buy",
                                               "currency increased 0->10 shop_buy"));
    // The matcher compares the whole list, so it is emptied before each step.
    heardBy->clear();
    EXPECT_TRUE(wallets.TryReduceCurrencyAmount(*cash, 4, shop));
    EXPECT_THAT(*heardBy, testing::ElementsAre("changed", "reduced", "currency changed 10->6 shop_buy",
                                               "currency reduced 10->6 shop_buy"));
    heardBy->clear();
    // Set announces the currency's change before the wallet-wide direction.
    wallets.SetCurrencyAmount(*cash, 9, nullptr);
    EXPECT_THAT(*heardBy,
                testing::ElementsAre("changed", "currency changed 6->9 ", "increased", "currency increased 6->9 "));
    heardBy->clear();
    wallets.SetCurrencyAmount(*cash, 1, nullptr);
    EXPECT_THAT(*heardBy,
                testing::ElementsAre("changed", "currency changed 9->1 ", "reduced", "currency reduced 9->1 "));
    // Setting an amount is neither earning nor spending. The balance went from 6 to 9 and then to
    // 1, but the totals still show the 10 and the 4 from before.
    EXPECT_EQ(wallets.GetEarnedAmount(*cash), 10);
    EXPECT_EQ(wallets.GetSpentAmount(*cash), 4);
}

TEST_F(WalletManagerTest, IgnoresAmountsItCannotTakeButStillMarksTheSave) {
    WalletManager& wallets = Start(progress);
    wallets.IncreaseCurrencyAmount(*cash, 5, nullptr);
    Listen(wallets.GetWallet("meta"), *cash);
    // Creating the record and the first increase have already left marks, so the check below
    // counts from here.
    const int marks = progress->dirtyMarks["Wallet"];

    wallets.IncreaseCurrencyAmount(*cash, 0, nullptr);
    wallets.IncreaseCurrencyAmount(*cash, -3, nullptr);
    // Reducing by zero or less succeeds without doing anything. Only the 6 against a balance of 5
    // is refused.
    EXPECT_TRUE(wallets.TryReduceCurrencyAmount(*cash, 0, nullptr));
    EXPECT_TRUE(wallets.TryReduceCurrencyAmount(*cash, -1, nullptr));
    EXPECT_FALSE(wallets.TryReduceCurrencyAmount(*cash, 6, nullptr));
    wallets.SetCurrencyAmount(*cash, -1, nullptr);
    wallets.SetCurrencyAmount(*cash, 5, nullptr);
    EXPECT_THAT(*heardBy, testing::IsEmpty());
    // All seven calls above mark the record, including the refused ones and those that change
    // nothing.
    EXPECT_EQ(progress->dirtyMarks["Wallet"], marks + 7);
    EXPECT_EQ(wallets.GetCurrentAmount(*cash), 5);
    EXPECT_EQ(wallets.GetEarnedAmount(*cash), 5);
    EXPECT_EQ(wallets.GetSpentAmount(*cash), 0);

    // The exact balance may be spent, down to zero.
    EXPECT_TRUE(wallets.TryReduceCurrencyAmount(*cash, 5, nullptr));
    EXPECT_EQ(wallets.GetCurrentAmount(*cash), 0);
    // The balance is 0 now: zero and negative prices still count as affordable, and a price of 1
    // does not.
    for (auto [amount, enough] : {std::pair{0LL, true}, {-2LL, true}, {1LL, false}})
        EXPECT_EQ(wallets.IsEnoughCurrency(*cash, amount), enough) << amount;
    EXPECT_TRUE(wallets.IsEnoughCurrency(CurrencyAmount(cash, 0)));
    // A price whose currency the configs lost is reported, not followed.
    EXPECT_THROW(wallets.IsEnoughCurrency(CurrencyAmount(nullptr, 1)), NullReferenceException);
    EXPECT_THROW(wallets.GetWallet("meta").TryReduceCurrencyAmount(CurrencyAmount(nullptr, 1), nullptr),
                 NullReferenceException);
}

TEST_F(WalletManagerTest, SetToTheSameValueGivesTheCurrencyAnEntryWithoutAnEvent) {
    WalletManager& wallets = Start(progress);
    Wallet& premium = wallets.GetWallet("premium");
    Listen(premium, *gems);
    // A currency without an entry reads as 0, so setting it to 0 changes no amount and raises no
    // event. It still creates the entry in Current, but none in Earned.
    premium.SetCurrencyAmount(*gems, 0, nullptr);
    EXPECT_THAT(*heardBy, testing::IsEmpty());
    EXPECT_EQ(premium.Data().Current.at(GemsId), 0);
    EXPECT_FALSE(premium.Data().Earned.contains(GemsId));
}

TEST_F(WalletManagerTest, AWalletNeverUsedIsSavedEmptyAndDirectChangesReachTheSave) {
    WalletManager& wallets = Start(progress);
    Wallet& event = wallets.GetWallet("event");
    // The first request creates the wallet and later ones return the same object, so references to
    // it can be kept.
    EXPECT_EQ(&wallets.GetWallet("event"), &event);
    EXPECT_EQ(progress->dirtyMarks["Wallet"], 1);  // only its creation as a new record
    int heard = 0;
    AddListener(event.ChangedAction(), [&] { heard++; });
    event.IncreaseCurrencyAmount(*gems, 3, nullptr);
    EXPECT_EQ(heard, 1);
    // The change went to the wallet directly, past the manager, and has to mark the save all the
    // same.
    EXPECT_EQ(progress->dirtyMarks["Wallet"], 2);
    progress->StageAndCommitChanges();
    const JsonValue& saved = progress->files.at("Wallet")["Wallets"];
    EXPECT_EQ(saved["event"].dump(),
              fmt::format(R"({{"Current":{{"{0}":3}},"Earned":{{"{0}":3}},"Spent":{{}}}})", GemsId));

    wallets.GetWallet("unused");
    // Asking for a new wallet does not mark the record, so the test marks it by hand to get it
    // written.
    progress->SetDirty("Wallet");
    progress->StageAndCommitChanges();
    EXPECT_EQ(progress->files.at("Wallet")["Wallets"]["unused"].dump(), R"({"Current":{},"Earned":{},"Spent":{}})");
}

TEST_F(WalletManagerTest, SumsStopAtTheLargestAmountAndAWalletCopiedOntoItselfKeepsItsMoney) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    WalletManager& wallets = Start(progress);
    wallets.SetCurrencyAmount(*cash, Most - 1, nullptr);
    Listen(wallets.GetWallet("meta"), *cash);
    // Adding 10 to Most - 1 would overflow, so the sum stops at Most. The event reports the amount
    // actually reached.
    wallets.IncreaseCurrencyAmount(*cash, 10, nullptr);
    EXPECT_EQ(wallets.GetCurrentAmount(*cash), Most);
    EXPECT_THAT(*heardBy, testing::Contains(fmt::format("currency increased {}->{} ", Most - 1, Most)));
    // Earned stood at 10, because the amount that was set did not count. Adding Most to it stops
    // at the limit as well.
    wallets.IncreaseCurrencyAmount(*cash, Most, nullptr);
    EXPECT_EQ(wallets.GetEarnedAmount(*cash), Most);
    EXPECT_TRUE(wallets.TryReduceCurrencyAmount(*cash, Most, nullptr));
    // The balance is refilled and spent a second time, so that Spent, already at Most, is pushed
    // past the limit too.
    wallets.IncreaseCurrencyAmount(*cash, Most, nullptr);
    EXPECT_TRUE(wallets.TryReduceCurrencyAmount(*cash, Most, nullptr));
    EXPECT_EQ(wallets.GetSpentAmount(*cash), Most);

    Wallet& wallet = wallets.GetWallet("meta");
    wallet.IncreaseCurrencyAmount(*cash, 42, nullptr);
    // Source and target are the same object here. Clearing the target before copying would wipe
    // the 42 and the totals.
    wallet.SetData(wallet.Data());
    EXPECT_EQ(wallet.GetCurrencyAmount(*cash), 42);
    EXPECT_EQ(wallet.GetSpentAmount(*cash), Most);
    // Another wallet's data replaces this one's entirely.
    WalletData other;
    // The new data knows only gems, so cash has to read 0 afterwards. Merging the two would have
    // left the 42 in place.
    other.Current[GemsId] = 4;
    wallet.SetData(other);
    EXPECT_EQ(wallet.GetCurrencyAmount(*cash), 0);
    EXPECT_EQ(wallet.GetCurrencyAmount(*gems), 4);
}

TEST(RoundMoney, RoundsHalvesToTheEvenNeighbourAndStopsAtTheEndsOfTheRange) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    // Halves go to the even side, so 1.5 and 2.5 both give 2, while 2.5001 is past the half and
    // gives 3. Converting a float beyond the range of int64 is undefined in C++, so huge values
    // and infinity have to be caught first and end at the limits. A value that is not a number
    // gives 0.
    for (auto [amount, money] : {std::pair{0.5f, 0LL},
                                 {1.5f, 2LL},
                                 {2.5f, 2LL},
                                 {2.4999f, 2LL},
                                 {2.5001f, 3LL},
                                 {-0.5f, 0LL},
                                 {-1.5f, -2LL},
                                 {-2.6f, -3LL},
                                 {123.0f, 123LL},
                                 {16777216.0f, 16777216LL},
                                 {1e30f, Most},
                                 {-1e30f, std::numeric_limits<std::int64_t>::min()},
                                 {std::numeric_limits<float>::infinity(), Most},
                                 {std::nanf(""), 0LL}})
        EXPECT_EQ(RoundMoney(amount), money) << amount;
}

}  // namespace
}  // namespace EconomyTest
