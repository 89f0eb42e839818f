/*
 * Covers the off-screen indicators from geometry to display, then the emojis and the passenger
 * bar. The geometry tests call plain functions; the others build objects in a scene and step time.
 * Pools supply boxes for targets on screen and arrows for those off it, and a target holds its
 * indicator until it changes side or is disabled. A pool therefore has to exist before an
 * indicator of its kind is asked for.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "gameplay/feedback/emoji_view.h"
#include "gameplay/feedback/indicator.h"
#include "gameplay/feedback/indicator_object_pool.h"
#include "gameplay/feedback/off_screen_indicator.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/feedback/register_feedback_types.h"
#include "gameplay/feedback/target.h"
#include "support/engine_test.h"

namespace {

using namespace OffScreenIndicatorCore;

TEST(IndicatorGeometry, ATargetCountsAsOnScreenOnlyInFrontAndMoreThanATenthInside) {
    const Vec2 screen{1000, 2000};
    struct Case {
        Vec3 at;
        bool visible;
    };
    // The margin is a tenth of each side and its edge counts as outside: on this screen x must lie
    // strictly between 100 and 900, and y between 200 and 1800. Depth must be above zero, so a
    // target level with the camera is not visible.
    for (auto c : {Case{{500, 1000, 5}, true}, Case{{100, 1000, 5}, false}, Case{{101, 1000, 5}, true},
                   Case{{900, 1000, 5}, false}, Case{{500, 200, 5}, false}, Case{{500, 1799, 5}, true},
                   Case{{500, 1000, -5}, false}, Case{{500, 1000, 0}, false}})
        EXPECT_EQ(IsTargetVisible(c.at, screen), c.visible) << c.at.x << ", " << c.at.y << ", " << c.at.z;
}

TEST(IndicatorGeometry, ArrowsSitOnTheBoundsPointingAtTheTargetAndMirrorWhenItIsBehind) {
    const Vec3 centre{500, 1000, 0}, bounds{450, 900, 0};
    struct Case {
        Vec3 at;
        Vec3 arrow;
        float degrees;
    };
    // The offset from the centre is shortened until it touches the bounds. For (1500, 2000) the
    // offset is (1000, 1000); x stops at 450 and y follows the slope to 450, which gives (950,
    // 1450). With negative depth the offset is negated first, giving (50, 550).
    for (auto c : {Case{{2000, 1000, 5}, {950, 1000, 0}, 0}, Case{{-1000, 1000, 5}, {50, 1000, 0}, 180},
                   Case{{500, 5000, 5}, {500, 1900, 0}, 90}, Case{{1500, 2000, 5}, {950, 1450, 0}, 45},
                   // Behind the camera the picture is turned round: up and right become down and left.
                   Case{{1500, 2000, -5}, {50, 550, 0}, -135}}) {
        // The function overwrites its position argument with the arrow's place, so the case is
        // copied and stays available for the messages.
        Vec3 screen = c.at;
        float angle = 0;
        GetArrowIndicatorPositionAndAngle(screen, angle, centre, bounds);
        EXPECT_NEAR(screen.x, c.arrow.x, 0.01f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(screen.y, c.arrow.y, 0.01f) << c.at.x << ", " << c.at.y;
        // The angle comes back in radians, while the table is in degrees.
        EXPECT_NEAR(angle, c.degrees * std::numbers::pi_v<float> / 180, 1e-4f);
    }
}

class FeedbackTest : public EngineTest {
protected:
    FeedbackTest() { GameplayFeedback::RegisterTypes(); }

    static Template IndicatorTemplate(IndicatorType type) {
        // The type is captured by value because the builder can run after this function has
        // returned.
        return Template("Indicator", [type](SceneObject& root) {
            auto& indicator = root.Add<Indicator>();
            indicator.indicatorType = type;
            auto& view = root.AddChild("Emoji").Add<EmojiView>();
            view._positiveEmojis.emplace_back(&root.AddChild("Smile"));
            view._negativeEmojis.emplace_back(&root.AddChild("Scream"));
            // Pictures start hidden, so one found active later was turned on by the view.
            for (auto& emoji : view._positiveEmojis) emoji->SetActive(false);
            for (auto& emoji : view._negativeEmojis) emoji->SetActive(false);
            indicator._emojiView = view;
            // Only arrow indicators have a part that turns; on a box the reference stays empty.
            if (type == IndicatorType::Arrow) indicator._arrow = root.AddChild("Arrow");
        });
    }

    template <class Pool>
    Pool& MakePool(IndicatorType type, int amount, bool grow) {
        auto& pool = Scenes::NewObject("Pool").Add<Pool>();
        // The template, amount and growth flag are set before the step, and callers get a pool
        // that has already made its copies.
        pool.pooledObject = IndicatorTemplate(type);
        pool.pooledAmount = amount;
        pool.willGrow = grow;
        Step();
        return pool;
    }
};

TEST_F(FeedbackTest, PoolsHandOutTheirFreeCopiesAndGrowOnlyWhenAllowed) {
    auto& fixed = MakePool<BoxObjectPool>(IndicatorType::Box, 2, false);
    EXPECT_EQ(BoxObjectPool::current(), &fixed);
    EXPECT_EQ(fixed.Count(), 2);
    Ref<Indicator> first = fixed.GetPooledObject();
    // A copy counts as free while it is inactive, and handing it out does not activate it. Without
    // this line the next call would return the same copy.
    first->Owner().SetActive(true);
    Ref<Indicator> second = fixed.GetPooledObject();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    second->Owner().SetActive(true);
    // Both copies are active and the pool may not grow, so the caller gets an empty reference and
    // has to check for it.
    EXPECT_FALSE(fixed.GetPooledObject());
    fixed.DeactivateAllPooledObjects();
    EXPECT_EQ(fixed.GetPooledObject(), first);

    auto& growing = MakePool<ArrowObjectPool>(IndicatorType::Arrow, 1, true);
    growing.GetPooledObject()->Owner().SetActive(true);
    Ref<Indicator> extra = growing.GetPooledObject();
    ASSERT_TRUE(extra);
    // A copy added by growth also arrives inactive, and the caller activates it as usual.
    EXPECT_FALSE(extra->Owner().ActiveSelf());
    EXPECT_EQ(growing.Count(), 2);
}

TEST_F(FeedbackTest, ATargetKeepsItsIndicatorOnOneSideAndSwapsItWhenItCrossesTheEdge) {
    MakePool<BoxObjectPool>(IndicatorType::Box, 1, false);
    MakePool<ArrowObjectPool>(IndicatorType::Arrow, 1, false);
    auto& target = Scenes::NewObject("Taxi").Add<Target>();

    Ref<Indicator> box = OffScreenIndicator::GetIndicator(target, IndicatorType::Box, EmojiType::Negative);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Active());
    EXPECT_EQ(box->GetEmojiType(), EmojiType::Negative);
    EXPECT_TRUE(box->_emojiView->_negativeEmojis[0]->ActiveSelf());
    // Staying on screen keeps the box, and its emoji is not drawn again.
    StepSeconds(1.6f);
    EXPECT_FALSE(box->_emojiView->_negativeEmojis[0]->ActiveSelf());
    // The target already holds a box, so the same one comes back. The emoji it asks for is
    // ignored, as pictures are shown only when an indicator is newly assigned.
    EXPECT_EQ(OffScreenIndicator::GetIndicator(target, IndicatorType::Box, EmojiType::Positive), box);
    EXPECT_FALSE(box->_emojiView->_positiveEmojis[0]->ActiveSelf());

    Ref<Indicator> arrow = OffScreenIndicator::GetIndicator(target, IndicatorType::Arrow, EmojiType::Positive);
    ASSERT_TRUE(arrow);
    // Crossing the edge releases the box to its pool, which is what lets the second target take it
    // further down.
    EXPECT_FALSE(box->Active());
    EXPECT_EQ(target.indicator, arrow);
    EXPECT_TRUE(arrow->_emojiView->_positiveEmojis[0]->ActiveSelf());
    // It pops in, holds a second and shrinks away, staying assigned.
    StepSeconds(0.3f);
    EXPECT_NEAR(arrow->Owner().LocalScale().x, 1, 1e-4f);
    StepSeconds(1.3f);
    // An arrow shrunk to nothing still belongs to its target, so scale does not tell whether an
    // indicator is free.
    EXPECT_NEAR(arrow->Owner().LocalScale().x, 0, 1e-4f);
    EXPECT_EQ(target.indicator, arrow);

    // With the only box taken by another target, this one goes without.
    auto& other = Scenes::NewObject("Bus").Add<Target>();
    OffScreenIndicator::GetIndicator(other, IndicatorType::Box, EmojiType::Positive);
    // Takes the arrow away by hand, so the target asks as if it had no indicator at all.
    arrow->Activate(false);
    target.indicator = nullptr;
    EXPECT_FALSE(OffScreenIndicator::GetIndicator(target, IndicatorType::Box, EmojiType::Positive));
    // A failed request leaves the target with no indicator, not with a stale one.
    EXPECT_FALSE(target.indicator);
}

TEST_F(FeedbackTest, TheManagerFollowsTargetsAsTheyAreEnabledAndDropsTheirIndicatorWhenDisabled) {
    MakePool<BoxObjectPool>(IndicatorType::Box, 1, false);
    // Created before the target, so that it is there to hear the target being enabled and
    // disabled.
    auto& manager = Scenes::NewObject("Indicators").Add<OffScreenIndicator>();
    auto& target = Scenes::NewObject("Taxi").Add<Target>();
    target.SetEnabled(false);
    EXPECT_TRUE(manager.Targets().empty());
    // Showing an emoji also enables the target, which puts it back on the manager's list.
    target.ShowEmoji(EmojiType::Negative);
    EXPECT_TRUE(target.IsEnabled());
    EXPECT_EQ(target.GetEmojiType(), EmojiType::Negative);
    ASSERT_EQ(manager.Targets().size(), 1u);
    Ref<Indicator> box = OffScreenIndicator::GetIndicator(target, IndicatorType::Box, EmojiType::Negative);
    target.SetEnabled(false);
    EXPECT_TRUE(manager.Targets().empty());
    EXPECT_FALSE(target.indicator);
    // The box is deactivated as well as forgotten; otherwise the pool of one would stay used up.
    EXPECT_FALSE(box->Active());
}

TEST_F(FeedbackTest, TheArrowTurnsAndSwingsTowardItsTargetAtAThousandUnitsASecond) {
    Ref<Indicator> arrowed = Instantiate(IndicatorTemplate(IndicatorType::Arrow)).Get<Indicator>();
    Indicator& indicator = *arrowed.Get();
    // Pointing up: the arrow heads for (0, 75) and 90 degrees, at most 1000 × step length a step.
    indicator.AimArrow(std::numbers::pi_v<float> / 2, 1.f / 60);
    EXPECT_NEAR(indicator._arrow->LocalPosition().y, 1000.f / 60, 1e-3f);
    EXPECT_NEAR(indicator._arrow->LocalEulerAngles().z, 1000.f / 60, 1e-3f);
    // The arrow needs 5 steps for 75 units and 6 for 90 degrees. The steps beyond that check that
    // it stops there and does not overshoot.
    for (int i = 0; i < 10; i++) indicator.AimArrow(std::numbers::pi_v<float> / 2, 1.f / 60);
    EXPECT_NEAR(indicator._arrow->LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(indicator._arrow->LocalPosition().y, 75, 1e-4f);
    EXPECT_NEAR(indicator._arrow->LocalEulerAngles().z, 90, 1e-3f);
}

TEST_F(FeedbackTest, AnEmojiSequenceShowsEachPictureInTurnUntilHidden) {
    SceneObject& root = Scenes::NewObject("Emoji");
    auto& view = root.Add<EmojiView>();
    for (const char* name : {"Grin", "Wink", "Star"}) {
        view._positiveEmojis.emplace_back(&root.AddChild(name));
        view._positiveEmojis.back()->SetActive(false);
    }
    // Joins the names of all active pictures, so two shown at once would appear as "GrinWink" and
    // fail the comparison.
    const auto shown = [&] {
        std::string names;
        for (const Ref<SceneObject>& emoji : view._positiveEmojis)
            if (emoji->ActiveSelf()) names += emoji->Name();
        return names;
    };
    view.ShowEmojiSequence();
    std::vector<std::string> seen{shown()};
    // Three steps for three pictures bring the sequence back to the first one.
    for (int step = 0; step < 3; step++) {
        StepSeconds(EmojiView::SequenceStepSeconds);
        seen.push_back(shown());
    }
    EXPECT_THAT(seen, testing::ElementsAre("Grin", "Wink", "Star", "Grin")) << "one at a time, round and round";
    view.ShowEmoji(EmojiType::Negative);
    EXPECT_EQ(shown(), "Grin") << "nothing new while one is shown";
    view.Hide();
    // Hiding must also end the sequence, or a later step would turn a picture on again.
    StepSeconds(1);
    EXPECT_EQ(shown(), "");
}

class PassengerBarTest : public FeedbackTest {
protected:
    PassengerBarTest() {
        bar = Scenes::NewObject("Bar").Add<ProgressBarControl>();
        // Builds bars of one, two and three slots in that order, so the bar for n passengers is at
        // index n - 1.
        for (int slots = 1; slots <= 3; slots++) {
            SceneObject& each = bar->Owner().AddChild("Bar" + std::to_string(slots));
            for (int i = 0; i < slots; i++) each.AddChild("Slot" + std::to_string(i)).Add<UiImage>();
            each.SetActive(false);
            bar->Bars.emplace_back(&each);
        }
        // Two separate textures, so `Slots()` can tell which of them a slot was given.
        bar->pickUpSprite = Sprites::Register("test pick-up", std::make_shared<Texture>(Image(1, 1)));
        bar->dropOffSprite = Sprites::Register("test drop-off", std::make_shared<Texture>(Image(1, 1)));
    }

    /// Each slot as "-" (empty), "P" (picked up) or "D" (delivered).
    std::string Slots() const {
        // Reads the selected bar, so `Initialize` has to be called first.
        std::string shown;
        for (int i = 0; i < bar->SelectedBar->ChildCount(); i++) {
            const auto& texture = bar->SelectedBar->Child(i).Get<UiImage>()->texture;
            shown += !texture ? '-' : texture == bar->pickUpSprite->Picture() ? 'P' : 'D';
        }
        return shown;
    }

    Ref<ProgressBarControl> bar;
};

TEST_F(PassengerBarTest, PickUpsMarkTheSlotAndDeliveriesMoveOnUntilTheLastSlot) {
    // No passengers still selects the one-slot bar, as index -1 does not exist.
    bar->Initialize(0);
    EXPECT_EQ(bar->SelectedBar, bar->Bars[0]);
    bar->Initialize(3);
    EXPECT_EQ(bar->SelectedBar, bar->Bars[2]);
    EXPECT_TRUE(bar->SelectedBar->ActiveSelf());

    // Inside this test the name hides the fixture's `Step()`.
    struct Step {
        bool pickUp;
        const char* slots;
    };
    // A delivery marks the current slot D, moves on and marks the next one P, so "P--" becomes
    // "DP-" and a pick-up after that changes nothing. At the last slot there is nowhere to move,
    // and once it is delivered neither call alters it.
    for (auto [pickUp, slots] : {Step{true, "P--"}, Step{false, "DP-"}, Step{true, "DP-"}, Step{false, "DDP"},
                                 Step{false, "DDD"}, Step{false, "DDD"}, Step{true, "DDD"}}) {
        bar->ColorBar(pickUp);
        EXPECT_EQ(Slots(), slots) << (pickUp ? "pick-up" : "delivery") << " to " << bar->CurrentPickedUpPeople;
    }
}

}  // namespace
