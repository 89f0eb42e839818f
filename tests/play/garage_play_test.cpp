// The garage in the running game: from the home overlay of level 3, a random cash car bought for cash, another car
// picked, the cash an ad pays, and the chosen car on the road of the next level.
#include "collection/garage/garage_control.h"
#include "collection/garage/garage_manager.h"
#include "collection/garage/garage_manager_config.h"
#include "collection/garage/inventory_car_reward.h"
#include "collection/garage/key_display_control.h"
#include "collection/garage/random_unlock_button_control.h"
#include "collection/garage/rewarded_video_button_control.h"
#include "collection/garage/sub_garage_control.h"
#include "collection/skins/character_skins_manager.h"
#include "content/pickups/pickup_models.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "features/tutorial/tutorial_manager.h"
#include "features/vip/vip_manager.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/pickups/keys_manager.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/reward_manager.h"
#include "persistence/economy/wallet_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "play/driven_game.h"
#include "services/configs/config_provider.h"

namespace {

// CashConfig hands this id to the config provider, so the wallet helpers below read and set the
// balance of this one currency.
constexpr const char* Cash = "3d4f4d2d-f83c-4deb-8cf7-c551834a10f0";

// The tests steer one running game in two ways. Do sends it a command in the driver's words and
// returns a JSON answer, while Service, Skins and GarageControl::Instance reach the same game's
// objects directly. A change made directly, such as SetWallet, is followed by a few frames of
// "step" before a test looks at what the screen shows for it.
class GaragePlayTest : public DrivenGame {
protected:
    /// Two levels won, so that the garage opens from the home overlay of the third.
    void ReachLevelThree() {
        // The launch comes first because Service resolves from the engine's container.
        Launch();
        Do("wait 20 HOLD TO DRIVE");
        // The garage's own tutorial would give a car and hold the screens that these tests try.
        Service<Velmora::SaveProgress::IProgressManager>()
            .GetOrCreateValue<TutorialManager::PersistentData>(std::string(TutorialManager::SaveKey))
            ->CompletedTutorials.push_back("3e6a9d40-7b21-4c5e-9f08-2d1c0b7a0002");
        // Starting from level 1, two wins bring up level 3. The tutorial has to be marked as
        // completed before this, because the third level is where it would start.
        EXPECT_EQ(Do("levels 2")["won"], 2);
        Do("wait 20 HOLD TO DRIVE");
        Do("step 30");
    }
    template <class T>
    T& Service() {
        return Engine::Services().Resolve<T>();
    }
    // The config is dereferenced at once, so the provider must know the currency.
    Velmora::Currency::CurrencyConfig& CashConfig() {
        return *Service<Velmora::Configs::IConfigProvider>().Get<Velmora::Currency::CurrencyConfig>(::Cash);
    }
    std::int64_t Wallet() { return Service<Velmora::Currency::IWalletManager>().GetCurrentAmount(CashConfig()); }
    /// Tops the wallet up or takes from it until it holds `amount`.
    void SetWallet(std::int64_t amount) {
        Service<Velmora::Currency::IWalletManager>().SetCurrencyAmount(CashConfig(), amount, nullptr);
    }
    ICharacterSkinsManager& Skins() { return Service<ICharacterSkinsManager>(); }
    // FindVisible matches an element's name as well as its label, so both "GarageIndicator" and
    // "BUY WITH CASH" work here.
    bool Visible(const std::string& text) { return UiSystem::Current().FindVisible(text) != nullptr; }
    /// The name of the model the player's car wears now.
    std::string ModelOnTheRoad() {
        // Without a car ability or a view on the road the answer is an empty string, so a
        // comparison with a model name fails the test instead of following a null.
        auto view = Scenes::FindComponent<CarViewAbility>();
        return view && view->CarView() ? view->CarView()->Owner().Name() : "";
    }
    // The id doubles as the index into CashUnlockCars, and at() throws for one out of range. The
    // result is the name ModelOnTheRoad gives while that car is worn.
    std::string CashModel(int id) {
        return GarageControl::Instance()->carInfo->CashUnlockCars.at(id).carPartControl.Name();
    }
    int OwnedCashCars() {
        int owned = 0;
        // Cash cars have the ids 0 to 26, and each unlocked one adds 1. The starter, id 0, is
        // counted too, so a new player has 1.
        for (int id = 0; id < 27; id++) owned += Skins().IsUnlocked("CashChar", id);
        return owned;
    }
};

TEST_F(GaragePlayTest, ARandomCashCarBoughtForItsPriceIsTheCarOnTheNextRoad) {
    ReachLevelThree();
    // One below the price of 1000; the same check is repeated at exactly 1000, which pins down the
    // limit from both sides.
    SetWallet(999);
    Do("step 2");
    EXPECT_FALSE(GarageControl::Instance()->IsReadyBuyRandomCar());
    SetWallet(1000);
    Do("step 2");
    EXPECT_TRUE(GarageControl::Instance()->IsReadyBuyRandomCar()) << "the cash covers a car of the first page";
    EXPECT_TRUE(Visible("GarageIndicator"));

    Do("tap GarageButton");
    Do("step 40");
    EXPECT_TRUE(Visible("BUY WITH CASH"));
    EXPECT_EQ(Events("open_window").back()["window_id"], "garage");
    Do("tap RandomUnlockButton");
    EXPECT_EQ(Wallet(), 0) << "the price is taken before the roulette";
    // The roulette is still running at this tap, so the back button must not close the garage
    // before the car is given.
    Do("tap GarageBackButton");
    EXPECT_TRUE(GarageControl::Instance()->IsOpen()) << "the roulette holds the screen";
    // 300 frames are 5 s, enough for the roulette's 3.9 s.
    Do("step 300");

    const auto [group, id] = Skins().GetSelected();
    EXPECT_EQ(group, "CashChar");
    EXPECT_GE(id, 2) << "the roulette draws among the locked cars of the page";
    EXPECT_LT(id, 9);
    EXPECT_TRUE(Skins().IsUnlocked("CashChar", id));
    // The starter and the won car make two. Car 1 is therefore not owned either, although the
    // roulette does not draw it.
    EXPECT_EQ(OwnedCashCars(), 2);
    // Events name a car by its group in lower case and its id: car 5 of CashChar is "cashchar_5".
    const std::string won = fmt::format("cashchar_{}", id);
    const std::vector<Json> unlocks = Events("skin_unlock");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]["skin_name"], won);
    EXPECT_EQ(unlocks[0]["unlock_type"], "soft_random");
    EXPECT_EQ(unlocks[0]["cost"], 1000);
    ASSERT_EQ(Events("skin_change").size(), 1u);
    EXPECT_EQ(ModelOnTheRoad(), CashModel(id)) << "the car under the garage wears the new car already";
    // The purchase emptied the wallet, so the next car is out of reach again.
    EXPECT_FALSE(GarageControl::Instance()->IsReadyBuyRandomCar());

    // The starter car again, and back to the won one: each change reported once, a tap on the driven car not at all.
    Do("tap CashChar0");
    EXPECT_EQ(Skins().GetSelected(), (std::pair<std::string, int>{"CashChar", 0}));
    Do("tap CashChar0");
    Do(fmt::format("tap CashChar{}", id));
    // The tap needs a car of the same page that is still locked. After winning 5 it is 6; after
    // winning 8 it is 7, since 9 is already on the next page.
    Do(fmt::format("tap CashChar{}", id == 8 ? 7 : id + 1));
    EXPECT_EQ(Skins().GetSelected(), (std::pair<std::string, int>{"CashChar", id})) << "a locked car is not driven";
    const std::vector<Json> changes = Events("skin_change");
    // The three are the win itself, the starter and the return to the won car. The second tap on
    // the starter and the tap on the locked car add none.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1]["skin_name"], "cashchar_0");
    EXPECT_EQ(changes[2]["skin_name"], won);

    Do("back");
    Do("step 20");
    EXPECT_FALSE(GarageControl::Instance()->IsOpen());
    EXPECT_TRUE(Visible("2/48")) << "the home overlay counts the bought car";
    EXPECT_EQ(Do("levels 1")["won"], 1);
    EXPECT_EQ(Events("level_start").back()["skin_id"], won);
    EXPECT_EQ(ModelOnTheRoad(), CashModel(id)) << "a new level's car wears the chosen car";
}

TEST_F(GaragePlayTest, WithoutTheCashTheButtonSaysSoAndAnAdPaysAHundred) {
    ReachLevelThree();
    SetWallet(999);
    Do("step 2");
    EXPECT_FALSE(Visible("GarageIndicator"));
    Do("tap GarageButton");
    Do("step 40");
    // With 999 the button still answers the tap, but only with a message: no cash leaves the
    // wallet and no unlock is reported.
    Do("tap RandomUnlockButton");
    EXPECT_TRUE(Visible("NOT ENOUGH CASH"));
    EXPECT_EQ(Wallet(), 999);
    EXPECT_TRUE(Events("skin_unlock").empty());

    Do("tap RewardedCoinsButton");
    Do("wait 10 Reward earned");
    Do("tap AdClose");
    Do("step 120");
    // 999 and the ad's 100 make 1099, which now covers the price of 1000.
    EXPECT_EQ(Wallet(), 1099);
    EXPECT_TRUE(GarageControl::Instance()->IsReadyBuyRandomCar());

    // The bills burst from the button and fly to the counter, under a rising "+100".
    Ref<GarageControl> garage = GarageControl::Instance();
    // Called directly, this pays a second hundred without an ad, so that the flight can be watched
    // from its first frame: 1099 becomes 1199.
    garage->Give100COins();
    // Ten frames in, the bills are still on their way and can be counted as children of the panel.
    // After 120 more they must be gone from it, or they would pile up with each payment.
    Do("step 10");
    EXPECT_EQ(int(std::ranges::count_if(garage->panel->Children(),
                                        [](SceneObject* child) { return child->Name() == "Coin"; })),
              12);
    EXPECT_TRUE(Visible("+100"));
    Do("step 120");
    EXPECT_EQ(int(std::ranges::count_if(garage->panel->Children(),
                                        [](SceneObject* child) { return child->Name() == "Coin"; })),
              0);
    EXPECT_FALSE(Visible("+100"));
    EXPECT_EQ(Wallet(), 1199);
    EXPECT_EQ(Skins().GetSelected(), (std::pair<std::string, int>{"CashChar", 0}));
}

TEST_F(GaragePlayTest, TheShippedGarageSellsEveryCashCarAndLocksUntilTheThirdLevel) {
    Launch();
    Do("wait 20 HOLD TO DRIVE");
    Do("step 30");
    auto& garage = Service<IGarageManager>();
    EXPECT_FALSE(garage.IsAllCashCarUnlocked());
    // A set keeps each id once however often it is drawn. If the 26 cars are equally likely, 400
    // draws miss one of them only about four times in a million.
    std::set<int> drawn;
    for (int draw = 0; draw < 400; draw++)
        if (auto reward = garage.GetRandomLockedCashCarReward()) drawn.insert(reward->CarId().value_or(-1));
    EXPECT_EQ(drawn.size(), 26u) << "every cash car but the starter, each named by its id";
    EXPECT_FALSE(drawn.contains(0));

    // Far more than any price asked here, so only the level can be what keeps the indicator away
    // and the garage shut.
    SetWallet(100000);
    Do("step 2");
    EXPECT_TRUE(Visible("GarageLock")) << "levels 1 and 2 keep the garage shut";
    EXPECT_FALSE(Visible("GarageIndicator"));
    Do("tap GarageButton");
    Do("step 20");
    EXPECT_FALSE(GarageControl::Instance()->IsOpen());
}

}  // namespace

TEST_F(GaragePlayTest, TheRouletteOfSevenLockedCarsTakesTwentyHighlightsAndHoldsTheScreenUntilTheEnd) {
    ReachLevelThree();
    SetWallet(1000);
    Do("tap GarageButton");
    Do("step 40");
    Ref<GarageControl> garage = GarageControl::Instance();
    ASSERT_EQ(garage->SubPanels.at(0)->LockedChar.size(), 7u) << "ids 2 to 8 of the first page";
    Do("tap RandomUnlockButton");
    int frames = 0;
    // The starter has id 0, so the selection turning non-zero marks the end of the roulette.
    // Stepping one frame at a time measures its length to the frame: waits of 0.10, 0.11 and so on
    // up to 0.29 s add up to 3.9 s, or 234 frames. The cap of 600 lets a roulette that never ends
    // fail the check instead of hanging the test.
    while (Skins().GetSelected().second == 0 && frames < 600) {
        Do("step 1");
        frames++;
        // One second in, the roulette is well under way.
        if (frames == 60) {
            // A swipe and the arrows do nothing meanwhile.
            Do("press 0.8 0.55");
            Do("move 0.2 0.55");
            Do("release");
            Do("tap GarageRightArrow");
            EXPECT_EQ(garage->SelectedSubPanel(), 0);
        }
    }
    // Twenty highlights, 0.1 s at first and 0.01 s longer each time: 3.9 s.
    EXPECT_NEAR(frames / 60.f, 3.9f, 0.1f);
    // The won car has left the list of locked ones: seven become six.
    EXPECT_EQ(garage->SubPanels.at(0)->LockedChar.size(), 6u);
    Do("step 30");
    EXPECT_FALSE(garage->dragging) << "the pages settle again after the roulette";
    // The same arrow that was ignored during the roulette turns the page now.
    Do("tap GarageRightArrow");
    Do("step 30");
    EXPECT_EQ(garage->SelectedSubPanel(), 1);
}

TEST_F(GaragePlayTest, AFlickTurnsOnePageAndALongDragSettlesOnTheNearestPage) {
    ReachLevelThree();
    Do("tap GarageButton");
    Do("step 40");
    Ref<GarageControl> garage = GarageControl::Instance();
    ASSERT_EQ(garage->SubPanels.size(), 7u) << "the race page comes last";
    // The finger goes left in two quick moves, which counts as a flick and leads to the next page
    // whatever the distance.
    Do("press 0.8 0.55");
    Do("move 0.5 0.55");
    Do("move 0.3 0.55");
    Do("release");
    EXPECT_EQ(garage->SelectedSubPanel(), 1);
    Do("step 60");
    // The scroll position runs from 0 to 1 over seven pages, so six gaps lie between them and page
    // 1 rests at 1/6, about 0.167.
    EXPECT_NEAR(garage->ScrollPosition(), 1 / 6.f, 0.01f);
    EXPECT_TRUE(Visible("BUY WITH CASH"));

    // Where a slow drag leaves the strip decides; a flick past either end stays there.
    for (auto [position, page] : {std::pair{0.5f, 3}, {0.6f, 4}, {0.02f, 0}, {1.f, 6}}) {
        garage->SetScrollPosition(position);
        // Without a flick the page is the position times 6, rounded: 0.6 gives 3.6 and so page 4,
        // 0.02 gives 0.12 and so page 0.
        EXPECT_EQ(garage->GetCurrentSubPanelNumber(false, 0), page) << "at " << position;
    }
    // A flick counts from the selected page, not from the scroll position, so the page is set
    // first. Direction 1 from the last page and -1 from the first must stay in range.
    garage->SetSelectedSubPanel(6);
    EXPECT_EQ(garage->GetCurrentSubPanelNumber(true, 1), 6);
    garage->SetSelectedSubPanel(0);
    EXPECT_EQ(garage->GetCurrentSubPanelNumber(true, -1), 0);

    Do("step 60");
    Do("press 0.3 0.55");
    // Holding the finger at one spot for forty moves makes the release a slow drag and not a
    // flick.
    for (int frame = 0; frame < 40; frame++) Do("move 0.6 0.55");
    Do("release");
    EXPECT_EQ(garage->SelectedSubPanel(), 0) << "a slow drag to the right at the start stays on the first page";
}

TEST_F(GaragePlayTest, TheWonCarBarCountsUpAndTheKeysShowWhatIsHeld) {
    ReachLevelThree();
    // Set before the garage opens, so that the bar has a value to count up to.
    Skins().SetUnlockCarProgress(0.5f);
    Do("tap GarageButton");
    Do("step 40");
    GarageControl::Instance()->GotoDirectCurrentSeletedPanel(4);
    Do("step 1");
    EXPECT_TRUE(Visible("WIN LEVELS"));
    EXPECT_TRUE(Visible("PercentagePanel"));
    EXPECT_FALSE(Visible("RandomUnlockButton")) << "the cash buttons go with the cash pages";
    EXPECT_TRUE(Visible("0%"));
    // The bar grows for 0.25 s, then the count takes steps of 0.05 s.
    Do("step 18");
    // Eighteen frames are 0.3 s: the 0.25 s of growth and the first step of the count.
    EXPECT_TRUE(Visible("3%"));
    // Another second or so leaves room for about twenty steps, enough to reach the full value.
    Do("step 62");
    EXPECT_TRUE(Visible("50%"));

    GarageControl::Instance()->GotoDirectCurrentSeletedPanel(3);
    Do("step 1");
    EXPECT_TRUE(Visible("OPEN CHESTS WITH KEYS"));
    EXPECT_TRUE(Visible("KeyPanel"));
    EXPECT_FALSE(Visible("PercentagePanel"));
    // One key more than the level left, shown when the page comes again: the held keys are the first ones.
    auto& keys = Service<IKeysManager>();
    keys.OnKeyCollected(3);
    // The count is read back, not assumed, because the levels won on the way may have given keys
    // as well.
    const int held = keys.CollectedKeysCount();
    ASSERT_GT(held, 0);
    // The page is left and entered again because the key pictures are checked as they stand when
    // it comes up.
    GarageControl::Instance()->GotoDirectCurrentSeletedPanel(4);
    Do("step 1");
    GarageControl::Instance()->GotoDirectCurrentSeletedPanel(3);
    Do("step 1");
    // With one key held, the first picture is the held one and the other two are the empty ones.
    const auto& images = GarageControl::Instance()->keyPanel->Get<KeyDisplayControl>()->keyImages;
    ASSERT_EQ(images.size(), 3u);
    for (int key = 0; key < 3; key++)
        EXPECT_EQ(images[std::size_t(key)]->texture, pickups_content::KeyPicture(key < held)->Picture())
            << "key " << key << " of " << held << " held";
}

TEST_F(GaragePlayTest, ACashCarRewardBecomesOwnedWithoutBeingDriven) {
    ReachLevelThree();
    auto& rewards = Service<Velmora::Rewards::IRewardManager>();
    auto& config = Service<Velmora::Configs::IConfigProvider>().Get<GarageManagerConfig>();
    rewards.ReceiveRewardInstantly(Velmora::Analytics::Placement::FromPlace("free_pass_reward"),
                                   config.CashCarRewards.at(12));
    EXPECT_TRUE(Skins().IsUnlocked("CashChar", 12));
    EXPECT_EQ(Skins().GetSelected(), (std::pair<std::string, int>{"CashChar", 0}));
    // With nine cars to a page, car 12 is on page 1 (12 / 9), which holds ids 9 to 17; eight of
    // them stay locked.
    EXPECT_EQ(GarageControl::Instance()->SubPanels.at(1)->LockedChar.size(), 8u);
    Do("step 2");
    EXPECT_TRUE(Visible("2/48")) << "the home overlay counts it at once";

    // With every car of the first page owned, its button takes no cash for a roulette that would give nothing.
    for (int id = 2; id < 9; id++) rewards.ReceiveRewardInstantly(nullptr, config.CashCarRewards.at(std::size_t(id)));
    Ref<GarageControl> garage = GarageControl::Instance();
    EXPECT_TRUE(garage->SubPanels.at(0)->LockedChar.empty());
    // Five times the price, so a shortage of cash cannot be why nothing is bought.
    SetWallet(5000);
    RandomUnlockButtonControl& buy = *garage->randomUnlockButton;
    // The button is pointed at the full page and its handlers are called directly, without a tap
    // on the screen.
    buy.SelectedSubPanel = garage->SubPanels.at(0);
    buy.ButtonActivity();
    buy.OnButtonPressed();
    EXPECT_EQ(Wallet(), 5000);
}

TEST_F(GaragePlayTest, VipNewsOpensOnTheLastPageOnceAndTheNextOpeningOnTheDrivenCar) {
    ReachLevelThree();
    Skins().Unlock("CashChar", 20);
    Skins().SetSelected("CashChar", 20);
    auto& vip = Service<Velmora::Vip::IVipManager>();
    // The news outranks the driven car for one opening: Show goes to page 6 and clears the
    // indicator, so the next Show falls through to the car's page, 20 / 9 = 2.
    vip.SetIndicatorVIP(true);
    Ref<GarageControl> garage = GarageControl::Instance();
    garage->Show();
    EXPECT_EQ(garage->SelectedSubPanel(), 6);
    EXPECT_FALSE(vip.IndicatorVIP());
    garage->Hide();
    garage->Show();
    EXPECT_EQ(garage->SelectedSubPanel(), 2) << "the page of car 20";
    // Page 4 differs from both the news page and the car's page, so finding it again shows that
    // the place was remembered.
    garage->SetSelectedSubPanel(4);
    garage->Hide();
    garage->Show();
    EXPECT_EQ(garage->SelectedSubPanel(), 4) << "later openings stay where the player left";
}

TEST_F(GaragePlayTest, OnlyATallScreenGetsTheTallLayout) {
    ReachLevelThree();
    Ref<GarageControl> garage = GarageControl::Instance();
    SceneObject& view = garage->scrollView->Owner();
    EXPECT_EQ(view.LocalScale().x, 1.f) << "540 × 960 is not tall";
    // The height goes from 1.78 to 2 times the width. The layout is then worked out by calling
    // LongDeviceSupport again, and the limit for a tall screen lies between these two.
    Screen::Resize(540, 1080);
    garage->LongDeviceSupport();
    EXPECT_FLOAT_EQ(view.LocalScale().x, 0.83f);
    // The button's resting scale is checked here, the value kept in InitialScale, not the scale it
    // has at this moment.
    EXPECT_FLOAT_EQ(garage->randomUnlockButton->InitialScale, 0.8f);
}
