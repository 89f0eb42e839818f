#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/investors/businessman_popup.h"
#include "gameplay/investors/digit_roller.h"
#include "gameplay/investors/register_investors_types.h"
#include "gameplay/level/quiet_screen_services.h"
#include "support/engine_test.h"

namespace {

constexpr float DigitHeight = 84;

class InvestorsTest : public EngineTest {
protected:
    InvestorsTest() { GameplayInvestors::RegisterTypes(); }

    /// Strips as the counter on screen has them: digits 0 to 9 and 0 again, each one height below the one before.
    DigitRoller& Roller(int strips) {
        SceneObject& object = Scenes::NewObject("Counter");
        object.Add<RectTransform>();
        auto& roller = object.Add<DigitRoller>();
        for (int i = 0; i < strips; i++) {
            SceneObject& strip = object.AddChild("Strip");
            auto& rect = strip.Add<RectTransform>();
            for (int digit = 0; digit <= 10; digit++)
                strip.AddChild("Digit").Add<RectTransform>().SetAnchoredPosition({0, -digit * DigitHeight});
            roller.digitContents.emplace_back(&rect);
        }
        roller.tweenDuration = 1;
        return roller;
    }
    /// The digit a strip shows once its roll has ended; a strip may stand at 10 for 0.
    static float Shown(const DigitRoller& roller, int strip) {
        return roller.digitContents[std::size_t(strip)]->AnchoredPosition().y / DigitHeight;
    }
};

TEST_F(InvestorsTest, TheCounterRollsEachChangedDigitTheShortWayForwardAndAFullTurnWhenItMustPass) {
    DigitRoller& roller = Roller(3);
    struct Case {
        int value;
        float units, tens, hundreds;
    };
    // From 7 to 17 the units pass a whole turn to come back to 7, and from 15 to 215 the tens too; counting down
    // they roll back, and a strip that would roll back past 0 shows its digit all the same.
    for (const Case& c :
         {Case{7, 7, 0, 0}, Case{17, 17, 1, 0}, Case{15, 5, 1, 0}, Case{215, 15, 11, 2}, Case{209, 9, 0, 2}}) {
        roller.SetValue(c.value);
        StepSeconds(1.2f);
        EXPECT_NEAR(Shown(roller, 0), c.units, 1e-3) << "units of " << c.value;
        EXPECT_NEAR(Shown(roller, 1), c.tens, 1e-3) << "tens of " << c.value;
        EXPECT_NEAR(Shown(roller, 2), c.hundreds, 1e-3) << "hundreds of " << c.value;
        EXPECT_EQ(roller.Value(), c.value);
    }
}

TEST_F(InvestorsTest, AnAdAnsweredAtOnceLeavesTheOfferOpenToTheNextTap) {
    // This ad service answers inside the request, as a failing one does.
    engine.Services().BindInstance(std::make_shared<QuietAds>());
    SceneObject& root = Scenes::NewObject("Investors");
    auto& popup = root.Add<BusinessmanPopup>();
    SceneObject& panel = root.AddChild("Panel");
    popup.Panel = panel;
    SceneObject& no = panel.AddChild("No");
    no.Add<RectTransform>();
    popup.NoButton = no.Add<Button>();
    Step();

    popup.Show();
    EXPECT_TRUE(panel.ActiveSelf());
    popup.OnPickUp();
    EXPECT_TRUE(popup.CanInput()) << "the answer opened the input again after the request closed it";
    popup.OnPickUp();
    EXPECT_TRUE(popup.CanInput());

    // "No" still works.
    popup.OnSkip();
    StepSeconds(0.5f);
    EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace
