// The merge screen in the running game: opened from the home overlay, a car bought for its price, cars dragged by the
// finger onto each other, into other cells, onto the equipment row and onto the sale zone, an ad-locked cell opened,
// and the free car for an ad resting on its cooldown.
#include "collection/merge/cell.h"
#include "collection/merge/merge_data.h"
#include "collection/merge/merge_item_config.h"
#include "collection/merge/merge_manager.h"
#include "content/screens/merge/ad_locked_cell_view.h"
#include "content/screens/merge/cell_view.h"
#include "content/screens/merge/merge_cell_view.h"
#include "content/screens/merge/merge_hint_controller.h"
#include "content/screens/merge/merge_item_view.h"
#include "content/screens/merge/merge_window.h"
#include "content/screens/merge/sale_zone_item.h"
#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/wallet_manager.h"
#include "play/driven_game.h"
#include "services/configs/config_provider.h"

namespace {

// Whether one of the game's sound sources is playing this clip now.
bool Playing(const std::shared_ptr<const AudioClip>& clip) {
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>())
        if (source->Clip() == clip && source->IsPlaying()) return true;
    return false;
}

using Controllers::Merge::IMergeManager;
using Data::Items::IMergeItemConfig;
using GameUI::Merge::CellView;
using GameUI::Merge::MergeCellView;
using GameUI::Merge::MergeWindow;

constexpr const char* Cash = "3d4f4d2d-f83c-4deb-8cf7-c551834a10f0";

class MergeWindowPlayTest : public DrivenGame {
protected:
    /// The first level's home overlay, with `cash` in the wallet, and the merge screen opened from it.
    void OpenWindow(std::int64_t cash, const std::string& platformSettings = {}) {
        Launch(platformSettings);
        Do("wait 20 HOLD TO DRIVE");
        Do("step 30");
        SetWallet(cash);
        Do("tap MergeButton");
        Do("step 30");
        ASSERT_TRUE(Scenes::FindComponent<MergeWindow>()) << "the button opens the screen";
    }
    template <class T>
    T& Service() {
        return Engine::Services().Resolve<T>();
    }
    IMergeManager& Board() { return Service<IMergeManager>(); }
    MergeWindow& Window() { return *Scenes::FindComponent<MergeWindow>(Inactive::Include); }
    CellView& Field(int index) { return *Window().Slots().at(std::size_t(index)); }
    CellView& Equipped(int index) { return *Window().InventoryCells().at(std::size_t(index)); }
    Velmora::Currency::CurrencyConfig& CashConfig() {
        return *Service<Velmora::Configs::IConfigProvider>().Get<Velmora::Currency::CurrencyConfig>(::Cash);
    }
    std::int64_t Wallet() { return Service<Velmora::Currency::IWalletManager>().GetCurrentAmount(CashConfig()); }
    void SetWallet(std::int64_t amount) {
        Service<Velmora::Currency::IWalletManager>().SetCurrencyAmount(CashConfig(), amount, nullptr);
    }
    const IMergeItemConfig& Kind(int level) {
        for (const IMergeItemConfig* kind : Board().Config().MergeItemConfigs())
            if (kind->Level() == level) return *kind;
        throw std::runtime_error("no kind of that level");
    }
    /// A free car of that level in that field cell, as a reward would put it.
    void Put(int cell, int level) {
        ASSERT_TRUE(Board().TryBuyMergeItem(true, &Kind(level), cell, ""));
        Do("step 30");
    }
    /// A visible element that is not a cell.
    SceneObject& Nowhere(const std::string& text) {
        Ref<SceneObject> element = UiSystem::Current().FindVisible(text);
        EXPECT_TRUE(element) << text;
        return *element;
    }
    int LevelIn(CellView& cell) { return cell.CurrentMergeItem() ? cell.CurrentMergeItem()->Level() : 0; }

    /// The finger's command for the middle of an element.
    std::string At(const std::string& command, const SceneObject& element) {
        std::optional<Vec2> pixel = UiSystem::Current().ScreenCenterOf(element);
        EXPECT_TRUE(pixel) << element.Name();
        const Vec2 p = pixel.value_or(Vec2{0});
        return fmt::format("{} {} {}", command, p.x / float(Screen::Width()), 1 - p.y / float(Screen::Height()));
    }
    /// Presses on the car in `from`, drags it over to `to` and lets go there.
    void Drag(CellView& from, const SceneObject& to) {
        Do(At("press", from.Owner()));
        Do("step 2");
        for (int step = 1; step <= 4; step++) {
            std::optional<Vec2> a = UiSystem::Current().ScreenCenterOf(from.Owner());
            std::optional<Vec2> b = UiSystem::Current().ScreenCenterOf(to);
            ASSERT_TRUE(a && b);
            const Vec2 p = *a + (*b - *a) * (float(step) / 4);
            Do(fmt::format("move {} {}", p.x / float(Screen::Width()), 1 - p.y / float(Screen::Height())));
        }
        Do("release");
        Do("step 30");
    }
    std::vector<std::string> Actions() {
        std::vector<std::string> actions;
        for (const Json& event : Events("meta_item_action")) actions.push_back(event["action"]);
        return actions;
    }
};

TEST_F(MergeWindowPlayTest, TheBuyButtonPaysThePriceItShowsAndPutsACarOnTheBoard) {
    OpenWindow(1000);
    EXPECT_EQ(Events("open_window").back()["window_id"], "merge_window");
    const std::int64_t price = Board().GetNextItemPrice().Amount;
    EXPECT_EQ(price, 100) << "twice the base price of 50";
    Do("tap MergeBuyButton");
    EXPECT_TRUE(Playing(Sounds::Game().button)) << "a bought car pops onto the board";
    Do("step 30");
    EXPECT_EQ(Wallet(), 1000 - price);
    EXPECT_EQ(Board().GetCountCellsWithItems(), 1);
    EXPECT_EQ(Actions(), std::vector<std::string>{"get_soft"});
    EXPECT_THAT(Texts(), testing::Contains("102")) << "the next price on the button";
    EXPECT_THAT(Texts(), testing::Contains("1%")) << "the new car's fare bonus";

    // Short of the next price, the free car for an ad takes the buy button's place.
    SetWallet(50);
    Do("step 2");
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("FREE CAR")));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("BUY CAR")));

    // The back key closes the screen and leaves the game running on the home overlay.
    Ref<MergeWindow> window = &Window();
    Do("back");
    Do("step 2");
    EXPECT_FALSE(window->Owner().ActiveInHierarchy());
    EXPECT_FALSE(engine->IsQuitRequested());
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("FARE BONUS")));
}

TEST_F(MergeWindowPlayTest, TheFingerMergesEqualCarsAndSwapsOrMovesOthers) {
    OpenWindow(0);
    Put(0, 2);
    Put(1, 2);
    Put(2, 3);

    Drag(Field(0), Field(1).Owner());
    EXPECT_TRUE(Playing(Sounds::Game().carUnlock)) << "a merge chimes";
    EXPECT_EQ(LevelIn(Field(0)), 0);
    EXPECT_EQ(LevelIn(Field(1)), 3) << "two level-2 cars make a level-3 car";
    ASSERT_EQ(Events("meta_merge").size(), 1u);
    EXPECT_EQ(Events("meta_merge")[0]["item_lvl"], 2);
    EXPECT_EQ(Events("meta_merge")[0]["new_item_lvl"], "3");
    // The new car's cell wears its rarity's frame in full; the emptied one goes back to the faint frame.
    auto outline = [this](int index) { return dynamic_cast<MergeCellView&>(Field(index)).panelOutline->color.a; };
    EXPECT_FLOAT_EQ(outline(1), 1.f);
    EXPECT_LT(outline(0), 1.f);

    Put(6, 1);
    Drag(Field(6), Field(2).Owner());
    EXPECT_EQ(LevelIn(Field(2)), 1) << "a different car swaps places";
    EXPECT_EQ(LevelIn(Field(6)), 3);

    Drag(Field(2), Field(7).Owner());
    EXPECT_EQ(LevelIn(Field(7)), 1) << "onto an empty cell the car moves";
    EXPECT_EQ(LevelIn(Field(2)), 0);

    // Closing the screen in the middle of a drag sets the car back in its cell.
    Ref<MergeWindow> window = &Window();
    Do(At("press", Field(7).Owner()));
    Do("step 2");
    Do(At("move", Field(8).Owner()));
    EXPECT_NE(Field(7).ItemView()->Owner().Parent().Get(), &Field(7).Owner()) << "lifted over the window";
    Do("back");
    Do("release");
    EXPECT_EQ(Field(7).ItemView()->Owner().Parent().Get(), &Field(7).Owner());
    EXPECT_EQ(LevelIn(Field(7)), 1);
    EXPECT_EQ(LevelIn(Field(8)), 0);
    Do("tap MergeButton");
    Do("step 30");

    // The item rides back into its own cell when it is dropped nowhere.
    Drag(Field(7), Nowhere("FARE BONUS"));
    EXPECT_EQ(LevelIn(Field(7)), 1);
    EXPECT_EQ(Field(7).ItemView()->Owner().Parent().Get(), &Field(7).Owner());
}

TEST_F(MergeWindowPlayTest, TheEquipmentRowTakesADroppedCarAndItsBonus) {
    OpenWindow(0);
    Put(0, 3);
    Put(1, 2);
    Put(2, 2);
    Drag(Field(0), Nowhere("EQUIPPED\nCARS"));
    EXPECT_EQ(LevelIn(Equipped(0)), 3) << "dropped on the row it goes into the first cell";
    EXPECT_EQ(LevelIn(Field(0)), 0);
    EXPECT_EQ(Actions().back(), "put_on");

    // An equipped car merges with its equal dropped on it; the result stays in the row.
    Drag(Field(1), Field(2).Owner());
    Drag(Field(2), Equipped(0).Owner());
    EXPECT_EQ(LevelIn(Equipped(0)), 4);
    EXPECT_EQ(LevelIn(Field(2)), 0);
    EXPECT_THAT(Actions(), testing::ElementsAre("get_ad", "get_ad", "get_ad", "put_on", "disappear", "disappear",
                                                "get_merge", "disappear", "disappear", "put_on", "get_merge"));
}

TEST_F(MergeWindowPlayTest, AFullRowExchangesItsFirstCarAndARowCarDoesNotSwapWithinTheRow) {
    OpenWindow(0);
    for (int cell : {0, 1, 2}) Put(cell, cell + 1);
    // Each car dropped straight onto a cell of the row.
    for (int cell : {0, 1, 2}) Drag(Field(cell), Equipped(cell).Owner());
    EXPECT_EQ(LevelIn(Equipped(0)), 1);
    EXPECT_EQ(LevelIn(Equipped(1)), 2);
    EXPECT_EQ(LevelIn(Equipped(2)), 3);

    Put(5, 6);
    Drag(Field(5), Nowhere("EQUIPPED\nCARS"));
    EXPECT_EQ(LevelIn(Equipped(0)), 6) << "no merge possible: the first equipped car is exchanged";
    EXPECT_EQ(LevelIn(Field(5)), 1);

    Drag(Equipped(1), Equipped(2).Owner());
    EXPECT_EQ(LevelIn(Equipped(1)), 2) << "the row does not swap with itself";
    EXPECT_EQ(LevelIn(Equipped(2)), 3);
}

TEST_F(MergeWindowPlayTest, ABlockedCellKeepsItsCarButStillTakesAnEqualOne) {
    OpenWindow(0);
    Put(0, 2);
    Put(1, 3);
    Put(2, 2);
    Field(0).SetBlockedCell(true);
    Drag(Field(0), Field(5).Owner());
    EXPECT_EQ(LevelIn(Field(0)), 2) << "a blocked cell's car does not lift";
    EXPECT_EQ(LevelIn(Field(5)), 0);
    Drag(Field(1), Field(0).Owner());
    EXPECT_EQ(LevelIn(Field(0)), 2) << "nor does it swap";
    Drag(Field(2), Field(0).Owner());
    EXPECT_EQ(LevelIn(Field(0)), 3) << "but an equal car merges onto it";
}

TEST_F(MergeWindowPlayTest, TheSaleZoneAppearsWhileDraggingAndPaysHalfThePrice) {
    OpenWindow(0);
    Put(3, 4);
    const std::int64_t price = Board().GetNextItemPrice().Amount;
    Do(At("press", Field(3).Owner()));
    Do("step 2");
    Do(At("move", Nowhere("FARE BONUS")));
    EXPECT_THAT(Texts(), testing::Contains("DROP TO SELL"));
    EXPECT_THAT(Texts(), testing::Contains(std::to_string(price / 2)));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("BUY CAR")));
    Do("release");
    Do("step 2");
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("DROP TO SELL"))) << "dropped outside, nothing is sold";
    EXPECT_EQ(LevelIn(Field(3)), 4);

    Drag(Field(3), Window().saleZone->Owner());
    EXPECT_EQ(Wallet(), price / 2);
    EXPECT_EQ(LevelIn(Field(3)), 0);
    EXPECT_EQ(Actions().back(), "sell");
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("FREE CAR")))
        << "the buttons come back after the drag, the ad's with too little cash";
}

TEST_F(MergeWindowPlayTest, AnAdLockedCellOpensAfterItsAdsAndTakesCarsThen) {
    OpenWindow(0);
    // The bottom row waits for ads: its first cell for one.
    CellView& locked = Field(4);
    ASSERT_TRUE(locked.IsLocked());
    Ref<GameUI::Merge::AdLockedCellView> cover = locked.Owner().GetInChildren<GameUI::Merge::AdLockedCellView>();
    ASSERT_TRUE(cover);
    cover->adsButton->Click();
    Do("wait 20 Reward earned! Close the ad");
    Do("tap AdClose");
    Do("step 30");
    EXPECT_FALSE(locked.IsLocked());
    EXPECT_FALSE(cover->Owner().ActiveSelf());
    std::vector<Json> unlocks = Events("item_unlock");
    ASSERT_EQ(unlocks.size(), 2u);
    EXPECT_EQ(unlocks[0]["action"], "watch_ad_1");
    EXPECT_EQ(unlocks[1]["action"], "unlock");
    EXPECT_EQ(unlocks[1]["tile_num"], 5);
    Put(4, 1);
    EXPECT_EQ(LevelIn(locked), 1);
}

TEST_F(MergeWindowPlayTest, AStoredRewardTimeThatIsNoTimeOrLiesAheadIsReadAsItShouldBe) {
    // The game starts at 12:00 on its clock. A clock set back counts the difference all the same, so a reward ten
    // minutes ahead is as old as one ten minutes ago; a text that is no time offers the ad at once.
    for (auto [stored, offered] :
         {std::pair{std::string("the day before yesterday"), true}, std::pair{std::string("13/40/2026 12:00:00"), true},
          std::pair{std::string("01/01/2026 12:02:00"), false}, std::pair{std::string("01/01/2026 12:10:00"), true}}) {
        Launch();
        Do("wait 20 HOLD TO DRIVE");
        Device::Preferences().SetString(MergeWindow::LastTimeRewardWatchedKey, stored);
        SetWallet(0);
        Do("tap MergeButton");
        Do("step 30");
        EXPECT_EQ(testing::Value(Texts(), testing::Contains(testing::HasSubstr("FREE CAR"))), offered) << stored;
        driver.reset();
        engine->Quit();
        engine.reset();
        platform.reset();
    }
}

TEST_F(MergeWindowPlayTest, TheFreeCarRestsOnItsCooldownFromAStoredReward) {
    Launch();
    Do("wait 20 HOLD TO DRIVE");
    // A reward two minutes ago: three more minutes of the five-minute cooldown to go.
    const DateTime before = Clock::UtcNow() - TimeSpan::FromSeconds(120);
    Device::Preferences().SetString(MergeWindow::LastTimeRewardWatchedKey,
                                    fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", before.Month(), before.Day(),
                                                before.Year(), before.Hour(), before.Minute(), before.Second()));
    SetWallet(0);
    Do("tap MergeButton");
    Do("step 30");
    EXPECT_THAT(Texts(), testing::Contains("BUY CAR"));
    Do("step 10000");
    EXPECT_THAT(Texts(), testing::Contains("BUY CAR")) << "still resting after two minutes and three quarters";
    Do("step 1000");
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("FREE CAR")));

    Do("tap MergeFreeCarButton");
    Do("wait 20 Reward earned! Close the ad");
    Do("tap AdClose");
    Do("step 30");
    EXPECT_EQ(Board().GetCountCellsWithItems(), 1);
    EXPECT_EQ(Actions(), std::vector<std::string>{"get_ad"});
    EXPECT_THAT(Texts(), testing::Contains("BUY CAR")) << "the next free car waits again";
}

}  // namespace

namespace {

using GameUI::Merge::AdLockedCellView;

class MergeHintsPlayTest : public MergeWindowPlayTest {
protected:
    GameUI::Merge::MergeHintController& Hints() { return *Window().hintController; }
    float ScaleOf(CellView& cell) { return cell.ItemView()->Owner().LocalScale().x; }
    std::vector<int> Pulsing() {
        std::vector<int> cells;
        for (const Ref<CellView>& view : Hints().CurrentGroup()) cells.push_back(view->IndexSlot());
        return cells;
    }
};

TEST_F(MergeHintsPlayTest, AfterAMinuteOnlyPairsPulseAndADragStopsThem) {
    OpenWindow(0);
    Put(0, 1);
    Put(6, 2);
    Put(1, 1);
    // The window started two seconds before the cars were all there.
    Do("step 3400");
    EXPECT_THAT(Pulsing(), testing::IsEmpty()) << "quiet for the first minute";
    Do("step 90");
    EXPECT_THAT(Pulsing(), testing::ElementsAre(0, 1)) << "the two level-1 cars, not the lone level-2 car";
    EXPECT_LT(ScaleOf(Field(0)), 1.f);
    EXPECT_FLOAT_EQ(ScaleOf(Field(6)), 1.f);

    // Lifting one of the pulsing cars stops the pulse at once.
    Do(At("press", Field(0).Owner()));
    Do("step 2");
    Do(At("move", Nowhere("FARE BONUS")));
    EXPECT_FLOAT_EQ(ScaleOf(Field(1)), 1.f);
    Do("release");
    Do("step 2");

    // Selling one of the pair leaves no group worth showing.
    Board().SaleItem(Board().GetMergeCellByIndex(1));
    Do("step 1800");
    EXPECT_THAT(Pulsing(), testing::IsEmpty());
    EXPECT_THAT(Hints().Group(Field(0).CurrentMergeItem()->ItemId()), testing::SizeIs(1));
}

TEST_F(MergeHintsPlayTest, ASwitchedOffHintNeverPulses) {
    OpenWindow(0);
    Put(0, 1);
    Put(1, 1);
    Hints().Disablehint();
    Do("step 3700");
    EXPECT_THAT(Pulsing(), testing::IsEmpty());
    EXPECT_FLOAT_EQ(ScaleOf(Field(0)), 1.f);
}

TEST_F(MergeWindowPlayTest, TheAdFreeGameOpensEveryLockedCellAndOffersNoAd) {
    OpenWindow(0, R"({"adFree":true})");
    for (int index : {4, 9, 14, 19}) {
        EXPECT_FALSE(Field(index).IsLocked()) << index;
        EXPECT_FALSE(Field(index).Owner().GetInChildren<AdLockedCellView>()) << "the cover is hidden";
    }
    EXPECT_EQ(Board().GetUnlockCellAdShowedCount(19), 4) << "the counter is saved at what the cell needs";
    EXPECT_EQ(Events("item_unlock").size(), 4u);
    EXPECT_THAT(Texts(), testing::Contains("BUY CAR"));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::HasSubstr("FREE CAR"))));
}

TEST_F(MergeWindowPlayTest, TheAdSignsShakeWhileTheOpenCellsAreFull) {
    OpenWindow(0);
    Ref<AdLockedCellView> cover = Field(9).Owner().GetInChildren<AdLockedCellView>();
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->IsShaking());
    Board().FillAllCells();
    Do("step 128");
    EXPECT_TRUE(cover->IsShaking());
    EXPECT_NE(cover->noAdsRect->LocalEulerAngles().z, 0.f) << "turning, two seconds after the field filled up";
    Board().SaleItem(Board().GetMergeCellByIndex(0));
    Do("step 2");
    EXPECT_FALSE(cover->IsShaking());
}

}  // namespace
