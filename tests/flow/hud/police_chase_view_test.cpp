/*
 * Checks a view that shows how many chase stars are lit and a light that fades, both driven by a
 * chase ability on a car. The car and the view are built by separate helpers, so a test chooses
 * which comes first; this order matters, because a view that starts without a chased car stays
 * hidden. Both helpers put their objects together inactive and then switch them on. The tests
 * drive the chase through the ability or call the view's handler directly, then read the star
 * pictures and the active flag.
 */
#include <gmock/gmock.h>

#include <memory>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "flow/hud/police_chase_view.h"
#include "flow/hud/register_hud_types.h"
#include "framework/register_types.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "gameplay/police/register_police_types.h"
#include "support/engine_test.h"

namespace {

using Velmora::UnitsExtensions::GameUnit;

/// The chase view with its stars, light and siren pictures, and a car that can be chased.
class PoliceChaseViewTest : public EngineTest {
protected:
    // A new fixture is made for each test, so these registrations run again when several tests
    // share one process.
    PoliceChaseViewTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayPolice::RegisterTypes();
        FlowHud::RegisterTypes();
    }

    void BuildCar() {
        SceneObject& car = Scenes::NewObject("Car");
        car.SetActive(false);
        follower = car.AddChild("Path follower").Add<Gameplay::Player::PathFollowerAbility>();
        follower->currencyConfigId = "cash";
        stars = car.AddChild("Stars").Add<PoliceChaseStarAbility>();
        car.Add<GameUnit>();
        car.SetActive(true);
        Step();
        follower->AddPassenger(nullptr);
    }

    // Returns a view that has already had one step to start, so what it shows first can be checked
    // right away.
    PoliceChaseView& BuildView() {
        // Built whole before it starts, as a screen is.
        SceneObject& root = Scenes::NewObject("Chase");
        root.SetActive(false);
        auto& made = root.Add<PoliceChaseView>();
        // The three stars here fix the length of the lists that the tests compare with Lit.
        for (int i = 0; i < 3; i++) made._stars.push_back(&root.AddChild("Star").Add<UiImage>());
        made._fillStar = Sprites::Register("TestFull", Picture());
        made._emptyStar = Sprites::Register("TestEmpty", Picture());
        made._flashImage = root.AddChild("Flash").Add<UiImage>();
        root.SetActive(true);
        Step();
        return made;
    }

    // Makes a new texture on every call, so the full and the empty star differ by identity
    // although both are blank 1 by 1 images. Lit depends on that difference.
    static SharedTexture Picture() { return std::make_shared<Texture>(Image(1, 1), TextureFilter::Linear, true); }

    /// Which stars show the full picture.
    std::vector<bool> Lit(const PoliceChaseView& shown) {
        std::vector<bool> lit;
        for (const Ref<UiImage>& star : shown._stars) lit.push_back(star->texture == shown._fillStar->Picture());
        return lit;
    }

    CarServices services{Engine::Services()};
    Ref<Gameplay::Player::PathFollowerAbility> follower;
    Ref<PoliceChaseStarAbility> stars;
};

TEST_F(PoliceChaseViewTest, ShowsTheStarsAndTheLightWhileAChaseIsOn) {
    BuildCar();
    PoliceChaseView& view = BuildView();
    EXPECT_FALSE(view.Owner().ActiveSelf()) << "hidden without a chase";

    // One call adds one star, so two calls light two of the three.
    stars->StartChaseForCheats();
    stars->StartChaseForCheats();
    EXPECT_TRUE(view.Owner().ActiveSelf());
    EXPECT_TRUE(view._flashImage->Owner().ActiveSelf());
    EXPECT_THAT(Lit(view), testing::ElementsAre(true, true, false));
    StepSeconds(0.1f);
    EXPECT_LT(view._flashImage->color.a, 1) << "the light fades between its colours";

    // The reset empties the stars as well as hiding the view, so no old star is left lit for the
    // next chase.
    stars->ResetChase();
    EXPECT_FALSE(view.Owner().ActiveSelf());
    EXPECT_THAT(Lit(view), testing::ElementsAre(false, false, false));
}

TEST_F(PoliceChaseViewTest, FillsEveryStarForMoreStarsThanItHasAndNoneForFewerThanNone) {
    BuildCar();
    PoliceChaseView& view = BuildView();
    // Skips the ability and gives the handler counts outside 0 to 3: 5 fills the three stars there
    // are, and -2 fills none.
    view.HandleChangeChaseStar(5);
    EXPECT_THAT(Lit(view), testing::ElementsAre(true, true, true));
    view.HandleChangeChaseStar(-2);
    EXPECT_THAT(Lit(view), testing::ElementsAre(false, false, false));
}

TEST_F(PoliceChaseViewTest, AChaseUnderWayWhenTheViewStartsShowsAtOnce) {
    BuildCar();
    stars->StartChaseForCheats();
    PoliceChaseView& view = BuildView();
    EXPECT_TRUE(view.Owner().ActiveSelf());
    EXPECT_THAT(Lit(view), testing::ElementsAre(true, false, false));
}

TEST_F(PoliceChaseViewTest, ALevelWithoutAChasedCarHidesTheViewForGood) {
    // The view comes before the car here. It finds no chase when it starts and does not look
    // again, so the later chase leaves it hidden.
    PoliceChaseView& view = BuildView();
    EXPECT_FALSE(view.Owner().ActiveSelf());
    BuildCar();
    stars->StartChaseForCheats();
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

}  // namespace
