#include <stdexcept>

#include "cheat_test_fixture.h"
#include "collection/merge/fake_merge_board.h"
#include "collection/merge/merged_inventory_item_config.h"
#include "features/achievements/achievement_config.h"
#include "features/achievements/achievement_manager.h"
#include "features/achievements/level_complete_achievement.h"
#include "features/cheats/achievement_cheat_tab.h"
#include "features/cheats/ads_cheat_tab.h"
#include "features/cheats/cheat_tab.h"
#include "features/cheats/merge_cheat_tab.h"
#include "features/cheats/wallet_cheat_tab.h"

namespace {

using namespace Quorrel::Cheats;
using Velmora::Currency::CurrencyConfig;

/// Notes the achievements completed by hand.
class NotingAchievements final : public Object, public Velmora::Achievements::IAchievementManager {
public:
    std::string GetSaveKey(const std::string& key) const override { return "Achievement/" + key; }
    void UnlockAchievement(const std::string& id,
                           Velmora::Achievements::IAchievementProvider::UnlockCallback) override {
        // Only the id is noted; the callback is dropped without an answer.
        unlocked.push_back(id);
    }
    void UpdateAchievementProgress(const std::string&, int, int,
                                   Velmora::Achievements::IAchievementProvider::ProgressCallback) override {}
    std::vector<Velmora::Achievements::AchievementDescriptionData> LoadAchievementDescriptions(
        const ProviderTypes&) override {
        return {};
    }
    std::optional<Velmora::Achievements::AchievementDescriptionData> GetAchievementDescription(const std::string&,
                                                                                               const Type&) override {
        return std::nullopt;
    }
    void ShowAchievementsUI() override {}
    bool IsAchievementSent(const std::string&, const ProviderTypes&) override { return false; }

    std::vector<std::string> unlocked;
};

class WalletCheatTabTest : public CheatTest {
protected:
    // Both currencies are configured before a test starts the tab, so the dropdown can list them
    // after its "All" entry.
    WalletCheatTabTest() : bucks(configs.AddCurrency("Bucks")), gems(configs.AddCurrency("Gems")) {}

    void Pick(const std::string& label) {
        // A failed ASSERT leaves only this helper, and the calling test runs on, so a wrong label
        // may be followed by further failures there.
        DebugOptionPtr dropdown = Panel().Find("Wallet", "Currency");
        ASSERT_TRUE(dropdown);
        auto found = std::ranges::find(dropdown->labels, label);
        ASSERT_NE(found, dropdown->labels.end()) << label;
        // The position in the label list is the value the option expects. "All" takes 0, so "Gems"
        // is 2.
        dropdown->select(int(found - dropdown->labels.begin()));
    }
    std::int64_t Amount(const CurrencyConfig& currency) { return wallets.wallet.GetCurrencyAmount(currency); }

    CurrencyConfig& bucks;
    CurrencyConfig& gems;
};

TEST_F(WalletCheatTabTest, ButtonsChangeTheSelectedCurrencyOrEachCurrencyOnce) {
    Start<WalletCheatTab>();
    EXPECT_EQ(Panel().Find("Wallet", "Currency")->labels, (std::vector<std::string>{"All", "Bucks", "Gems"}));
    EXPECT_EQ(Panel().Find("Wallet", "Currency")->selected(), 0) << "all currencies at first";

    // With "All" selected every press changes both currencies: 100 + 10 = 110 each.
    Press("Wallet", "Add 100");
    Press("Wallet", "Add 10");
    EXPECT_EQ(Amount(bucks), 110);
    EXPECT_EQ(Amount(gems), 110);
    Press("Wallet", "x2");
    // Applying the doubling once for each of the two currencies would give 440 here.
    EXPECT_EQ(Amount(bucks), 220) << "doubled once, not once per currency";
    EXPECT_EQ(Amount(gems), 220);

    Pick("Gems");
    EXPECT_EQ(Panel().Find("Wallet", "Currency")->selected(), 2);
    // Only the picked currency changes: 220 x 10 + 1 = 2201 gems, while the bucks stay at 220.
    Press("Wallet", "x10");
    Press("Wallet", "Add 1");
    EXPECT_EQ(Amount(gems), 2201);
    EXPECT_EQ(Amount(bucks), 220);
    Press("Wallet", "Clear");
    EXPECT_EQ(Amount(gems), 0);
    EXPECT_EQ(Amount(bucks), 220);

    Pick("All");
    // Back on "All", each currency grows from its own amount: 220 + 1000 for bucks and 0 + 1000
    // for gems.
    Press("Wallet", "Add 1000");
    EXPECT_EQ(Amount(bucks), 1220);
    EXPECT_EQ(Amount(gems), 1000);
}

TEST_F(WalletCheatTabTest, MultiplyingAHugeAmountStopsAtTheLargestInsteadOfTurningNegative) {
    Start<WalletCheatTab>();
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // Ten times a third of the largest value is more than three times what 64 bits can hold, so
    // the multiplication has to be stopped at the limit.
    wallets.wallet.SetCurrencyAmount(bucks, largest / 3, nullptr);
    Pick("Bucks");
    Press("Wallet", "x10");
    EXPECT_EQ(Amount(bucks), largest);
    // Adding must hold at the limit too, where one more unit would already overflow.
    Press("Wallet", "Add 1000");
    EXPECT_EQ(Amount(bucks), largest);
}

class AchievementCheatTabTest : public CheatTest {
protected:
    AchievementCheatTabTest() {
        // The recorders are members of the fixture, so the shared pointers get empty deleters and
        // the container never destroys them.
        Engine::Services().BindInstance(std::shared_ptr<NotingAchievements>(&achievements, [](auto*) {}));
        Engine::Services().BindInstance(std::shared_ptr<NotingBills>(&bills, [](auto*) {}));
        // Asset name and id differ on purpose of the checks: buttons are labelled with the first,
        // and unlocks are sent with the second.
        for (auto [asset, id] : {std::pair{"FirstRide", "ach_first"}, {"AllCars", "ach_all_cars"}}) {
            // Each config is allocated on its own, so the pointers handed to the shared list stay
            // valid when this vector grows.
            auto& config = *_configs.emplace_back(std::make_unique<LevelCompleteAchievementConfig>());
            config.AssetName = asset;
            config.achievementId = id;
            configs.achievements.achievementConfigs.push_back(&config);
        }
    }

    NotingAchievements achievements;
    NotingBills bills;

private:
    std::vector<std::unique_ptr<LevelCompleteAchievementConfig>> _configs;
};

TEST_F(AchievementCheatTabTest, CompletesEachConfiguredAchievementAndFeedsBillsAndCars) {
    Start<AchievementCheatTab>();
    // One button per achievement comes first, in the order of the config list, followed by the
    // fixed ones.
    EXPECT_EQ(NamesIn("Achievements"), (std::vector<std::string>{"Complete FirstRide", "Complete AllCars",
                                                                 "Add 10 bills", "Add 100 bills", "Unlock all cars"}));
    // Pressing in the opposite order shows that each button holds its own achievement's id.
    Press("Achievements", "Complete AllCars");
    Press("Achievements", "Complete FirstRide");
    EXPECT_EQ(achievements.unlocked, (std::vector<std::string>{"ach_all_cars", "ach_first"}));

    // The bill buttons credit the current level, so a level is set that the notes can be checked
    // against.
    Engine::Services().Resolve<LevelProgressManager>().SetCurrentLevel(7);
    Press("Achievements", "Add 10 bills");
    Press("Achievements", "Add 100 bills");
    EXPECT_EQ(bills.added, (std::vector<std::string>{"10 on 7", "100 on 7"}));

    auto& skins = Engine::Services().Resolve<CharacterSkinsManager>();
    // Without this check the last expectation could pass with cars that were unlocked from the
    // beginning.
    ASSERT_FALSE(skins.AreAllCarsUnlocked());
    Press("Achievements", "Unlock all cars");
    EXPECT_TRUE(skins.AreAllCarsUnlocked());
}

TEST_F(CheatTest, TheMergeTabFillsClearsAndCreatesThePickedKindOrNone) {
    FakeMergeBoard board;
    Data::Items::MergedInventoryItemConfig first, second;
    first.itemId = "car_1";
    second.itemId = "car_2";
    board.config.mergeItemConfigs = {&first, &second};
    // The board goes into the services before the tab starts, with both items already in its
    // config, since the tab takes its ids from there.
    Engine::Services().BindExisting(board);
    Start<MergeCheatTab>();
    EXPECT_EQ(NamesIn("Merge Cheats"),
              (std::vector<std::string>{"Fill All Empty Cells", "Clear All Cells", "Select item id", "Create Item"}));
    DebugOptionPtr ids = Panel().Find("Merge Cheats", "Select item id");
    EXPECT_EQ(ids->labels, (std::vector<std::string>{"car_1", "car_2"}));
    EXPECT_EQ(ids->selected(), -1) << "none at first";

    // With nothing picked, the board is still asked to create an item, but with an empty id. That
    // is the "create " with a trailing space in the calls.
    Press("Merge Cheats", "Create Item");
    Press("Merge Cheats", "Fill All Empty Cells");
    // Index 1 is the second label, so the next item is created as car_2.
    ids->select(1);
    Press("Merge Cheats", "Create Item");
    Press("Merge Cheats", "Clear All Cells");
    EXPECT_EQ(board.calls, (std::vector<std::string>{"create ", "fill", "create car_2", "clear"}));
}

TEST(AdsCheatTab, OverlayTypeIsATwentySecondOfTheShorterSideWithinItsLimits) {
    // The shorter side is divided by 22, and the result is kept between 26 and 64. 1080 gives
    // 49.09, so 49 either way round; 540 gives 24.5 and is raised to 26; 1430 gives 65 and is
    // lowered to 64.
    for (auto [width, height, size] : {std::tuple{1080, 2400, 49},
                                       {2400, 1080, 49},
                                       {540, 960, 26},
                                       {100, 100, 26},
                                       {1430, 3000, 64},
                                       {3000, 3000, 64},
                                       // 48.5 and 49.5: halves go to the even neighbour.
                                       {1067, 2000, 48},
                                       {1089, 2000, 50}})
        EXPECT_EQ(AdsCheatTab::FontSizeFor(width, height), size) << width << " x " << height;

    // The overlay's style follows the screen when it turns or changes size, and stays white on one line.
    AdsCheatTab tab;
    // One tab is asked for two screen sizes in a row, so a style kept from the first call would
    // show as 49 in the second.
    EXPECT_EQ(tab.EnsureStyle(1080, 2400).fontSize, 49);
    const DebugGui::Style& smaller = tab.EnsureStyle(540, 960);
    EXPECT_EQ(smaller.fontSize, 26);
    EXPECT_TRUE(smaller.richText);
    EXPECT_FALSE(smaller.wordWrap);
    EXPECT_EQ(smaller.color, Colors::White);
}

/// A tab of the test's own, to show the manager's order and its failure.
class RecordingTab : public CheatTab {
public:
    void Initialize() override {
        // The name is noted before the failure, so a tab that throws still appears in the order.
        Order().push_back(Name());
        if (fails) throw std::runtime_error("tab failed");
        // The button gives the tab a category in the panel, which is how the manager test sees it
        // there.
        AddButton("Go", [] {});
    }
    static std::vector<std::string>& Order() {
        // One list is shared by all the recording tabs and lasts as long as the program, so it has
        // to be cleared before a second round is compared.
        static std::vector<std::string> order;
        return order;
    }
    bool fails = false;
};
class FirstTab final : public RecordingTab {
public:
    std::string Name() const override { return "First"; }
};
class FailingTab final : public RecordingTab {
public:
    // Set in the constructor, because Initialize reads it and the manager calls that without the
    // test stepping in between.
    FailingTab() { fails = true; }
    std::string Name() const override { return "Failing"; }
};
class LastTab final : public RecordingTab {
public:
    std::string Name() const override { return "Last"; }
};

TEST_F(CheatTest, TheManagerStartsTabsInBindingOrderAndAFailingTabStopsTheRest) {
    Container& services = Engine::Services();
    services.Bind<FirstTab>();
    services.Bind<LastTab>();
    services.Bind<CheatManager>();
    engine.Start();
    Await(services.Resolve<CheatManager>().Initialize());
    EXPECT_EQ(RecordingTab::Order(), (std::vector<std::string>{"First", "Last"}));
    EXPECT_EQ(Panel().Categories(), (std::vector<std::string>{"First", "Last"}));

    RecordingTab::Order().clear();
    // A separate container with its own panel keeps the failing round apart from the tabs already
    // started in the engine's services.
    Container failing;
    failing.Bind<DebugPanel>();
    failing.Bind<FirstTab>();
    failing.Bind<FailingTab>();
    failing.Bind<LastTab>();
    failing.Bind<CheatManager>();
    failing.Start();
    // The exception has to come out to the caller of Initialize, whether it is thrown by the call
    // itself or handed over by its result.
    EXPECT_THROW(failing.Resolve<CheatManager>().Initialize().Result(), std::runtime_error);
    // The last tab is bound but never started, because the exception ends the round at the failing
    // one.
    EXPECT_EQ(RecordingTab::Order(), (std::vector<std::string>{"First", "Failing"}));
}

TEST_F(CheatTest, ValueOptionsTakeOnlyTextsOfTheirTypeAndReadOnlyOnesNone) {
    class Values final : public CheatTab {
    public:
        std::string Name() const override { return "Values"; }
        void Initialize() override {
            AddOption<int>(
                "Count", [this] { return count; }, [this](int value) { count = value; });
            AddOption<float>(
                "Speed", [this] { return speed; }, [this](float value) { speed = value; });
            // Given only a getter, the option is read-only.
            AddOption<std::string>("Shown", [] { return std::string("fixed"); });
        }
        int count = 3;
        float speed = 1.5f;
    };
    Values& values = Start<Values>();
    DebugOptionPtr count = Panel().Find("Values", "Count"), speed = Panel().Find("Values", "Speed");
    EXPECT_EQ(count->text(), "3");
    count->setText("12");
    count->setText("12x");
    // An empty text is refused and leaves the 12 in place; it is not taken as zero.
    count->setText("");
    EXPECT_EQ(values.count, 12);
    // 0.25 has an exact float value, so reading the option back gives the same text.
    speed->setText("0.25");
    EXPECT_EQ(speed->text(), "0.25");
    EXPECT_TRUE(Panel().Find("Values", "Shown")->IsReadOnly());
    EXPECT_THROW(Press("Values", "Count"), KeyNotFoundException) << "a value is no button";
}

}  // namespace
