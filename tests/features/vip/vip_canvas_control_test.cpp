/*
 * Puts the VIP canvas through gift checks, grants and the loss of VIP, with fakes in place of the
 * services it asks. SetUp installs a clock the tests can move and binds the fakes, so a test sets
 * plain fields such as vip.giftTime, builds a canvas and reads the same fields back. Those fields
 * have to be set before Canvas() is called, because the gift check runs as the canvas comes in.
 * Later changes reach the canvas through the fakes' change actions.
 */
#include "features/vip/vip_canvas_control.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "features/vip/register_vip_types.h"
#include "features/vip/vip_gift_panel_control.h"
#include "flow/ui/back_button_manager.h"
#include "framework/register_types.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/people/game_data.h"
#include "support/engine_test.h"
#include "support/haptics_journal.h"
#include "support/memory_wallets.h"
#include "vip_fakes.h"

using Velmora::Vip::VipCanvasControl;

namespace {

// With the two-hour offset the local clock reads 11:30 while Start's own ticks say 09:30, so a
// mix-up of local and universal time shows as a two-hour error.
const DateTime Start(2026, 3, 1, 9, 30, 0, DateTimeKind::Utc);
const TimeSpan Offset = TimeSpan::FromHours(2);

/// The VIP canvas of a game scene, with its welcome and gift panels hidden, on a clock two hours ahead of UTC.
class VipCanvasTest : public EngineTest {
protected:
    void SetUp() override {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        ::Vip::RegisterTypes();
        // Ownership goes to Clock::Install; the raw pointer stays in the fixture so that tests can
        // move the time and the zone.
        Clock::Install(std::unique_ptr<DeviceClock>(clock = new ManualClock(Start, Offset)));
        for (Object* service : std::initializer_list<Object*>{&vip, &skins, &analytics, &adFree, &haptics, &wallets})
            Engine::Services().BindExisting(*service);
        Engine::Services().BindExisting(Scenes::NewObject("Back key").Add<Game::BackButton::BackButtonManager>());
    }
    void TearDown() override {
        Clock::Install(nullptr);
        EngineTest::TearDown();
    }

    /// Builds the canvas, which checks for the gift as it comes in.
    VipCanvasControl& Canvas() {
        SceneObject& root = Scenes::NewObject("VipCanvas");
        // The root stays inactive while it is put together, so the canvas does not start before
        // both of its panel fields are set.
        root.SetActive(false);
        root.Add<RectTransform>();
        auto& canvas = root.Add<VipCanvasControl>();
        SceneObject& welcome = root.AddChild("VIPActivatePanel");
        welcome.Add<RectTransform>();
        welcome.SetActive(false);
        canvas.VIPActivatePanel = &welcome;
        SceneObject& gift = root.AddChild("VIPGiftPanel");
        gift.Add<RectTransform>();
        gift.SetActive(false);
        canvas.VIPGiftPanel = &gift.Add<Velmora::Vip::VIPGiftPanelControl>();
        root.SetActive(true);
        Step();
        return canvas;
    }
    // Canvas() leaves the gift panel's own flag off, so a true here means the canvas opened it.
    bool GiftShown(VipCanvasControl& canvas) { return canvas.VIPGiftPanel->Owner().ActiveSelf(); }
    std::int64_t Now() { return VipCanvasControl::ToBinary(Clock::Now()); }

    ManualClock* clock = nullptr;
    FakeVip vip;
    PickedSkins skins;
    VipAnalytics analytics;
    SwitchedAdFree adFree;
    HapticsJournal haptics;
    MemoryWallets wallets;
};

// A last gift 1079 minutes old is too recent, while exactly eighteen hours is enough, so the limit
// itself counts as due. The negative span puts the last gift thirty hours in the future, which
// gives nothing.
TEST_F(VipCanvasTest, TheGiftIsDueEighteenHoursAfterTheLastOnceARun) {
    struct Case {
        TimeSpan since;
        bool due;
    };
    for (Case each : {Case{TimeSpan::FromMinutes(18 * 60 - 1), false},
                      {TimeSpan::FromHours(18), true},
                      {TimeSpan::FromDays(3), true},
                      {-TimeSpan::FromHours(30), false}}) {
        // The flag lives in GameData and outlasts the canvas, so without this reset the cases
        // after the first would not be checked at all.
        GameData::Instance()->VIPChecked = false;
        const std::int64_t last = VipCanvasControl::ToBinary(Clock::Now() - each.since);
        vip.giftTime = last;
        VipCanvasControl& canvas = Canvas();
        EXPECT_EQ(GiftShown(canvas), each.due) << each.since.ToString();
        // Showing the gift moves the stored time to now; a refusal leaves it as it was, so waiting
        // is not prolonged by looking.
        EXPECT_EQ(vip.giftTime, each.due ? Now() : last) << each.since.ToString();
        EXPECT_TRUE(GameData::Instance()->VIPChecked);

        // The canvas of the next level asks no more in this run.
        vip.giftTime = VipCanvasControl::ToBinary(Clock::Now() - TimeSpan::FromDays(2));
        // Two days would be long enough for a gift, so it is VIPChecked, set by the first canvas,
        // that holds this one back.
        EXPECT_FALSE(GiftShown(Canvas()));
        canvas.Owner().Destroy();
        Step();
    }
}

TEST_F(VipCanvasTest, AFirstCheckStartsTheCountAndNoVipChecksNothing) {
    vip.active = false;
    EXPECT_FALSE(GiftShown(Canvas()));
    // A check without VIP does not use up the run's one check, so VIP gained later in the same run
    // still gets it.
    EXPECT_FALSE(GameData::Instance()->VIPChecked);
    EXPECT_EQ(vip.giftTime, 0);

    // A stored 0 means that no count has begun: the check saves the present time and shows no
    // gift.
    vip.active = true;
    EXPECT_FALSE(GiftShown(Canvas()));
    EXPECT_EQ(vip.giftTime, Now());
    clock->Advance(TimeSpan::FromHours(18));
    // VIPChecked is already set, so this canvas leaves the stored time alone and the result is the
    // eighteen hours just advanced. A second check would have moved the time to now.
    EXPECT_NEAR(Canvas().CalculateTimeSpan(), 18, 1e-9);
}

TEST_F(VipCanvasTest, AGiftTimeThatIsNoDateIsLoggedAndTheGiftPaysAndMendsIt) {
    // The 62 tick bits are all set and the two kind bits are clear, which is more ticks than the
    // last date of the year 9999 has.
    vip.giftTime = 0x3FFF'FFFF'FFFF'FFFF;
    EXPECT_TRUE(GiftShown(Canvas()));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::AllOf(
                                      testing::StartsWith("Custom convert Exception"),
                                      testing::EndsWith("with VipGiftLastTimeBinary 4611686018427387903"))));
    EXPECT_EQ(vip.giftTime, Now());
}

TEST_F(VipCanvasTest, LocalTimesAreSavedAsUniversalTicksMarkedLocal) {
    const DateTime local = Clock::Now();
    const std::int64_t saved = VipCanvasControl::ToBinary(local);
    // The top bit marks a local time and the rest holds universal ticks: 09:30 is saved, not the
    // 11:30 on the local clock.
    EXPECT_EQ(std::uint64_t(saved), 0x8000'0000'0000'0000 | std::uint64_t(Start.Ticks()));
    EXPECT_EQ(VipCanvasControl::FromBinary(saved), local);
    EXPECT_EQ(VipCanvasControl::FromBinary(saved).Kind(), DateTimeKind::Local);
    // Read in another zone, it is the same moment there.
    clock->SetLocalOffset(TimeSpan::FromHours(-5));
    // The saved 09:30 universal time reads as 04:30 at five hours behind.
    EXPECT_EQ(VipCanvasControl::FromBinary(saved), Start - TimeSpan::FromHours(5));
    // Universal and plain dates keep their ticks.
    EXPECT_EQ(VipCanvasControl::FromBinary(std::int64_t(0x4000'0000'0000'0000 | std::uint64_t(Start.Ticks()))).Kind(),
              DateTimeKind::Utc);
    // With no kind bit set no offset is applied, although the clock is still five hours behind.
    EXPECT_EQ(VipCanvasControl::FromBinary(Start.Ticks()), Start);
}

TEST_F(VipCanvasTest, AGrantGivesTheVipCarsTheWelcomeAndThenTheGift) {
    vip.active = false;
    VipCanvasControl& canvas = Canvas();
    // The fake keeps its flag apart from its event, so the flag is set first for listeners that
    // ask IsVipActive.
    vip.active = true;
    vip.changed.Invoke(true);

    using Car = std::pair<std::string, int>;
    EXPECT_THAT(skins.unlockedCars, testing::ElementsAre(Car{"VIPChar", 0}, Car{"VIPChar", 1}, Car{"VIPChar", 2}));
    EXPECT_THAT(analytics.events,
                testing::ElementsAre("skin_unlock vipchar_0 vip_access 0", "skin_unlock vipchar_1 vip_access 0",
                                     "skin_unlock vipchar_2 vip_access 0"));
    EXPECT_TRUE(vip.indicator);
    // The time is saved at the grant itself, before the gift panel has opened.
    EXPECT_EQ(vip.giftTime, Now());
    EXPECT_TRUE(canvas.VIPActivatePanel->ActiveSelf());
    EXPECT_FALSE(GiftShown(canvas));
    // The two steps bracket the delay: no gift after 1.3 seconds, a gift by 1.5.
    StepSeconds(1.3f);
    EXPECT_FALSE(GiftShown(canvas));
    StepSeconds(0.2f);
    EXPECT_TRUE(GiftShown(canvas));
    EXPECT_THAT(haptics.impacts, testing::Each(ImpactType::Medium));
    // Each also accepts an empty list, so the count is what proves there were impacts.
    EXPECT_EQ(haptics.impacts.size(), 2u);

    canvas.CloseActivatePanel();
    StepSeconds(0.5f);
    EXPECT_FALSE(canvas.VIPActivatePanel->ActiveSelf());
}

TEST_F(VipCanvasTest, AVipCarGoesBackToTheStarterWhenThePerksEnd) {
    struct Case {
        std::pair<std::string, int> selected, after;
    };
    const Case cases[] = {{{"VIPChar", 2}, {"CashChar", 0}}, {{"CashChar", 5}, {"CashChar", 5}}};
    VipCanvasControl& canvas = Canvas();
    for (const Case& each : cases) {
        // The subscription ends.
        skins.selected = each.selected;
        vip.active = false;
        vip.changed.Invoke(false);
        EXPECT_EQ(skins.selected, each.after) << each.selected.first;
        // The ad-free game ends while nothing else grants the perks.
        skins.selected = each.selected;
        // VIP is still off from the step above, so no perk is left once the mode ends. The
        // selection was put back first because the subscription's end may have changed it.
        adFree.Switch(true);
        adFree.Switch(false);
        EXPECT_EQ(skins.selected, each.after) << each.selected.first;
    }
    // While the perks hold, the end of the ad-free game changes nothing.
    vip.active = true;
    skins.selected = {"VIPChar", 1};
    // Switch raises the event even though the mode was already off, so the canvas does hear of an
    // end here and has to notice that VIP still holds.
    adFree.Switch(false);
    EXPECT_EQ(skins.selected, (std::pair<std::string, int>{"VIPChar", 1}));
    (void)canvas;
}

TEST_F(VipCanvasTest, AGameThatWasOnceAdFreeLeavesNoVipCarSelectedAtTheStart) {
    // No event is raised in this test: the canvas must correct the selection by itself as it comes
    // in.
    adFree.everActive = true;
    vip.active = false;
    skins.selected = {"VIPChar", 0};
    Canvas();
    EXPECT_EQ(skins.selected, (std::pair<std::string, int>{"CashChar", 0}));
}

}  // namespace
