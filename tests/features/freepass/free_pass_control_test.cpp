/*
 * Exercises the free-pass window, its reward pop-up and its timer with a fake offer, a fake
 * ad-free switch and ads that succeed at once. The fixture builds the window's object tree by
 * hand; the tests tap through onClick and read labels, positions and active flags back. A tap on
 * the ad button in reach plays the fake ad, whose success leads to TakeReward; that raises the
 * change event, and the window catches up over the following steps. Setting a field of the fake
 * offer notifies nobody, so tests raise the matching event themselves.
 */
#include "features/freepass/free_pass_control.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/freepass/free_pass_manager.h"
#include "features/freepass/free_pass_reward_button.h"
#include "features/freepass/free_pass_reward_view.h"
#include "features/freepass/free_pass_timer.h"
#include "features/freepass/register_free_pass_types.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "persistence/economy/currency_reward.h"
#include "persistence/economy/register_economy_types.h"
#include "support/engine_test.h"
#include "support/quiet_ads.h"

namespace {

using Velmora::DisposableActions::DisposableAction;

/// An offer of as many steps as it is given, all for an ad but the first; taking a step counts and advances.
class Offer final : public Object, public IFreePassManager {
public:
    DisposableAction<>& OnActivated() override { return activated; }
    DisposableAction<>& OnDeactivated() override { return deactivated; }
    DisposableAction<>& OnChangeTime() override { return time; }
    DisposableAction<>& OnChangeProgress() override { return changed; }
    void TakeReward() override {
        taken++;
        progress++;
        // Raised after the progress has moved on, so a listener that reads GetCurrentProgress sees
        // the new step.
        changed.Invoke();
    }
    int GetCurrentProgress() const override { return progress; }
    bool IsActiveOffer() const override { return active; }
    bool NeedShowActivationPopup() const override { return false; }
    void MarkActivationPopupShown() override {}
    void RestoreActivationPopupFlag() override {}
    TimeSpan GetRemainingActiveTime() const override { return left; }
    TimeSpan GetRemainingCooldownTime() const override { return {}; }
    FreePassRewardData GetRewardData(int index) const override {
        // The amount identifies the step: index 4 gives 100 * 5 = 500. Only index 0 is free; the
        // others need an ad unless the ad-free mode is on.
        return {std::make_shared<Velmora::Currency::CurrencyReward>(nullptr, 100 * (index + 1)), index == 0};
    }

    DisposableAction<> activated, deactivated, time, changed;
    int progress = 0, taken = 0;
    bool active = true;
    TimeSpan left = TimeSpan::FromHours(1);
};

class AdFree final : public Object, public Velmora::Ads::IAdFreeMode {
public:
    bool IsActive() const override { return active; }
    DisposableAction<bool>& ActiveChangedAction() override { return _changed; }
    bool WasEverActive() const override { return active; }
    bool ChangedThisRun() const override { return false; }
    bool active = false;

private:
    DisposableAction<bool> _changed;
};

/// Every rewarded ad is watched to its end.
class WatchedAds final : public QuietAds {
public:
    void ShowRewarded(const std::string& placement, Callback success, Callback, Callback) override {
        placements.push_back(placement);
        // Success runs inside the call, so the reward is already taken when the tap returns; the
        // other two callbacks are never used.
        success();
    }
    std::vector<std::string> placements;
};

Button& AddButton(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.AddChild(name);
    object.Add<RectTransform>();
    return object.Add<Button>();
}

Label& AddLabel(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.AddChild(name);
    object.Add<RectTransform>();
    return object.Add<Label>();
}

/// A window of ten steps in four slots, 100 units apart, with its reward pop-up; built inactive, as the game's is.
class FreePassControlTest : public EngineTest {
protected:
    FreePassControlTest() {
        FreePass::RegisterTypes();
        Persistence::RegisterEconomyTypes();
        // The offer, switch and ads are bound before the components are added, so they are there
        // to be looked up. They remain members of the fixture, which lets tests change them
        // directly.
        Engine::Services().BindExisting(offer);
        Engine::Services().BindExisting(adFree);
        Engine::Services().BindExisting(ads);

        root = &Scenes::NewObject("FreePassWindow");
        // The window stays inactive while its fields are filled in below; Show() is what activates
        // it.
        root->SetActive(false);
        root->Add<RectTransform>();
        window = root->Add<FreePassControl>();
        window->canvasGroup = root->Add<CanvasGroup>();
        window->closeButton = &AddButton(*root, "Close");
        window->progressText = &AddLabel(*root, "Progress");
        for (int slot = 0; slot < 4; slot++) {
            SceneObject& point = root->AddChild("Slot" + std::to_string(slot));
            // Slots run downwards: slot 2 sits at y = -200.
            point.Add<RectTransform>().SetAnchoredPosition({0, -100.0f * float(slot)});
            window->patchPoints.push_back(point.Get<RectTransform>());
        }
        for (int index = 0; index < 10; index++) {
            SceneObject& object = root->AddChild("Step" + std::to_string(index));
            object.Add<RectTransform>();
            auto& step = object.Add<FreePassRewardButton>();
            step.canvasGroup = object.Add<CanvasGroup>();
            step.amountText = &AddLabel(object, "Amount");
            step.rewardFreeButton = &AddButton(object, "Free");
            step.rewardAdsButton = &AddButton(object, "Ad");
            SceneObject& status = object.AddChild("Status");
            status.Add<RectTransform>();
            step.statusImage = status.Add<UiImage>();
            // The two sprites differ in colour, which is how the tests tell the ad badge from the
            // lock.
            step.adSprite = {.color = Color::Hex(0xff9f1c), .glyph = "ad"};
            step.lockedSprite = {.color = Color::Hex(0x6b7385), .glyph = "lock"};
            window->rewardButtons.push_back(&step);
        }
        SceneObject& popUp = root->AddChild("RewardView");
        popUp.Add<RectTransform>();
        // Hidden until Display() brings it up, independently of the window around it.
        popUp.SetActive(false);
        view = popUp.Add<FreePassRewardView>();
        view->continueButton = &AddButton(popUp, "Continue");
        view->currencyVariant = &popUp.AddChild("Currency");
        view->itemVariant = &popUp.AddChild("Item");
        view->currencyImage = &AddLabel(*view->currencyVariant, "Bill");
        view->currencyAmountText = &AddLabel(*view->currencyVariant, "Amount");
        window->rewardView = view;
        Step();
    }

    FreePassRewardButton& StepButton(int index) { return *window->rewardButtons[index]; }

    Offer offer;
    AdFree adFree;
    WatchedAds ads;
    SceneObject* root = nullptr;
    Ref<FreePassControl> window;
    Ref<FreePassRewardView> view;
};

TEST_F(FreePassControlTest, ShowsTheStepsTakenAndPutsTheNextStepInTheFirstSlot) {
    // Set before Show(), so the window opens with three steps already taken.
    offer.progress = 3;
    window->Show();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(window->progressText->Text(), "03/10");
    for (int index = 0; index < 10; index++) {
        FreePassRewardButton& step = StepButton(index);
        EXPECT_EQ(step.Owner().ActiveSelf(), index >= 3) << index;
        if (index < 3) continue;
        // Only the step equal to the progress can be taken; with progress 3, steps 4 to 9 are
        // locked.
        EXPECT_EQ(step.IsLocked(), index > 3) << index;
        // Steps beyond the last slot queue in it.
        const int slot = std::min(index - 3, 3);
        EXPECT_EQ(step.Owner().Get<RectTransform>()->AnchoredPosition(), Vec2(0, -100.0f * float(slot))) << index;
    }
    // Only step 0 is free: step 3 is the ad step in reach, with the ad badge; later ones show the lock.
    EXPECT_TRUE(StepButton(3).rewardAdsButton->Owner().ActiveSelf());
    EXPECT_FALSE(StepButton(3).rewardFreeButton->Owner().ActiveSelf());
    EXPECT_EQ(StepButton(3).statusImage->color, Color::Hex(0xff9f1c));
    EXPECT_EQ(StepButton(5).statusImage->color, Color::Hex(0x6b7385));
    EXPECT_EQ(StepButton(4).amountText->Text(), "x500");

    // A locked step cannot be taken; the current one goes through its ad.
    StepButton(5).rewardAdsButton->onClick();
    EXPECT_EQ(offer.taken, 0);
    StepButton(3).rewardAdsButton->onClick();
    // The first tap has already raised the progress to 4, while the window still shows step 3 in
    // reach. Going by the window alone would play a second ad and take step 4 unseen.
    StepButton(3).rewardAdsButton->onClick();
    EXPECT_EQ(offer.taken, 1) << "a second tap before the window caught up neither takes nor plays";
    EXPECT_THAT(ads.placements, testing::ElementsAre("free_pass"));

    // Gives the window time to hide the taken step and move the rest up; step 4 then belongs in
    // slot 4 - 4 = 0.
    StepSeconds(2);
    EXPECT_EQ(window->progressText->Text(), "04/10");
    EXPECT_FALSE(StepButton(3).Owner().ActiveSelf());
    EXPECT_EQ(StepButton(4).Owner().Get<RectTransform>()->AnchoredPosition(), Vec2(0, 0)) << "moved up to slot 0";
    EXPECT_FALSE(StepButton(4).IsLocked());
}

TEST_F(FreePassControlTest, InTheAdFreeGameEveryStepIsFree) {
    adFree.active = true;
    window->Show();
    // The progress is 0, so steps 1 to 9 are still locked, but they too must offer the free button
    // in place of the ad one.
    for (int index = 0; index < 10; index++) {
        EXPECT_TRUE(StepButton(index).IsFree()) << index;
        EXPECT_TRUE(StepButton(index).rewardFreeButton->Owner().ActiveSelf()) << index;
        EXPECT_FALSE(StepButton(index).rewardAdsButton->Owner().ActiveSelf()) << index;
    }
}

TEST_F(FreePassControlTest, TheRewardPopUpClosesOnlyAfterAMomentAndTheClosedOfferHidesTheWindowAfterIt) {
    window->Show();
    StepSeconds(0.5f);
    view->Display({std::make_shared<Velmora::Currency::CurrencyReward>(nullptr, 250)});
    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(view->currencyAmountText->Text(), "x250");
    EXPECT_TRUE(view->currencyVariant->ActiveSelf());
    EXPECT_FALSE(view->itemVariant->ActiveSelf());
    // No time has passed since Display(), so this tap is ignored; it keeps a stray tap from
    // dismissing a reward unseen.
    view->continueButton->onClick();
    EXPECT_TRUE(view->Owner().ActiveSelf()) << "too soon after it came up";

    // The flag is cleared before the event, so a listener that asks IsActiveOffer already finds
    // the offer closed.
    offer.active = false;
    offer.deactivated.Invoke();
    // This second serves twice: it shows that the window stays up behind the pop-up, and it
    // outlasts the moment during which the continue button is ignored.
    StepSeconds(1);
    EXPECT_TRUE(root->ActiveSelf()) << "the window waits for the pop-up";

    view->continueButton->onClick();
    EXPECT_FALSE(view->Owner().ActiveSelf());
    // The hiding put off earlier happens now that the pop-up is gone, with no second event from
    // the offer.
    StepSeconds(0.5f);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(FreePassControlTest, TheTimerWritesTheTimeLeftInAtMostTwoUnits) {
    SceneObject& object = Scenes::NewObject("Timer");
    // Inactive until the label and the time left are set, because the timer writes its text as
    // soon as it is activated.
    object.SetActive(false);
    object.Add<RectTransform>();
    auto& timer = object.Add<FreePassTimer>();
    timer.timerUntilDeactivatedLabel = &AddLabel(object, "Label");
    // 1 h 5 min 30 s fills three units; the two largest are written and the 30 seconds dropped.
    offer.left = TimeSpan::FromHours(1) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(30);
    object.SetActive(true);
    EXPECT_EQ(timer.timerUntilDeactivatedLabel->Text(), "01h 05m ");
    offer.left = TimeSpan::FromSeconds(45);
    // The time event makes the label refresh at once, with no step in between. Below a minute one
    // unit remains, and the trailing space stays.
    offer.time.Invoke();
    EXPECT_EQ(timer.timerUntilDeactivatedLabel->Text(), "45s ");
}

}  // namespace
