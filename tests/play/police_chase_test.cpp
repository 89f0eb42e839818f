// The police chase in the running game: a light touch of a traffic car with a passenger aboard brings a police car,
// which follows, arrests a car that crawls in front of it, and pays a bonus when the level is won all the same.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "content/car/player_car.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "flow/hud/police_chase_view.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/level_flow_links.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/police/police_arrest_ability.h"
#include "gameplay/police/police_car_spawn_ability.h"
#include "gameplay/police/police_chase_car_ability.h"
#include "gameplay/police/police_chase_star_ability.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/money.h"
#include "persistence/economy/wallet_manager.h"
#include "play/game_launch.h"
#include "services/configs/config_provider.h"

namespace {

using Gameplay::Player::PathFollowerAbility;
using Velmora::UnitsExtensions::GameUnit;

// Runs the game inside the test process, frame by frame, and reads its objects directly. SetUp
// launches it, waits for the level's car and starts recording hits on traffic cars; the helpers
// then work the finger through the HUD and put obstacles on the car's path. A touch with a
// passenger aboard starts the chase, so the tests call DriveUntilAPassengerIsAboard before the
// TouchATrafficCar that is meant to bring the police. From there one test drives on to the win and
// its bonus, and the other lets the car crawl until it is arrested.
class PoliceChaseTest : public GameLaunchTest {
protected:
    void SetUp() override {
        Launch();
        // The accessors below dereference the HUD, the level and the car without a check, so
        // nothing may use them before all three exist.
        ASSERT_TRUE(RunUntil(
            [] { return GameCanvasControl::Instance() && LevelManager::Instance() && LevelManager::Instance()->Car(); },
            20));
        // Traffic cars weigh 100: the car template takes touches below this as light.
        Car().GetAbility<CarCollisionAbility>()->lowCollisionForce = 360000;
        // Hits from other sources are dropped here, so a growing lastHits means that a traffic car
        // was touched.
        Velmora::DisposableActions::AddListener(Car().GetAbility<CarCollisionAbility>()->HitAction,
                                                [this](const HitData& hit) {
                                                    if (hit.Source == HitSource::EnemyCar) lastHits.push_back(hit);
                                                });
        Step(120);  // the city panel, then taps are taken
    }

    // Counts time in frames, 60 to the second, so 5 seconds are at most 300 steps. The condition
    // is tested before each step and once more after the last: one that already holds costs no
    // frame, and one met by the final step still counts.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < int(seconds * 60); frame++) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    GameUnit& Car() { return *LevelManager::Instance()->Car(); }
    PathFollowerAbility& Follower() { return *Car().GetAbility<PathFollowerAbility>(); }
    RigidbodyPathMoveAbility& Mover() { return *Car().GetAbility<RigidbodyPathMoveAbility>(); }
    PoliceChaseStarAbility& Stars() { return *Car().GetAbility<PoliceChaseStarAbility>(); }
    // Null while no police car is out, which the tests use as the sign that there is no chase.
    GameUnit* PoliceCar() { return Car().GetAbility<PoliceCarSpawnAbility>()->CurrentPoliceCar(); }
    GameCanvasControl& Hud() { return *GameCanvasControl::Instance(); }

    void Hold() { Hud().OnPinterDown(); }
    void Release() { Hud().OnPointerUp(); }

    // Returns with the finger still down and the car faster than 3; TouchATrafficCar lifts the
    // finger itself.
    void DriveUntilAPassengerIsAboard() {
        Hold();
        ASSERT_TRUE(RunUntil([this] { return Follower().PassengersCount() > 0 && Follower().speed > 3; }, 60));
    }

    /// A traffic car of mass 100 stands just ahead, and the car rolls into it off the finger, at its crawl.
    void TouchATrafficCar() {
        Release();
        // The hit has to come at the crawl, so the obstacle is not placed until the car has slowed
        // to it.
        ASSERT_TRUE(RunUntil([this] { return Follower().speed <= 2.1f; }, 5));
        const VertexPath& path = *Mover().CurrentPath();
        // Measured along the path from where the car is now, so the obstacle stands in its way on
        // a bend too.
        const float ahead = Mover().DistanceTravelled() + content::car::BoxLength + 0.6f;
        SceneObject& traffic = Scenes::NewObject("Traffic car");
        traffic.SetPosition(path.PointAtDistance(ahead) + Vec3(0, 0.9f, 0));
        traffic.SetTag("EnemyCar");
        auto& body = traffic.Add<Rigidbody>();
        body.SetMass(100);
        // Without gravity the body stays at the height it was placed, 0.9 above the path, whether
        // or not there is ground below.
        body.SetUseGravity(false);
        traffic.Add<Collider>().SetSize({1.9f, 1.5f, 4});
        // The list keeps the hits of earlier touches, so a new one shows as growth and not as a
        // list that isn't empty.
        const std::size_t before = lastHits.size();
        ASSERT_TRUE(RunUntil([&] { return lastHits.size() > before; }, 5)) << "the car never reached the traffic car";
        EXPECT_TRUE(lastHits.back().IsLightHit) << "a touch at a crawl is light";
        // Clears the road, so the car can drive on and a later touch is made with a fresh
        // obstacle.
        traffic.Destroy();
        Step();
    }

    // The straight line between the two cars, which on a bend is shorter than the way along the
    // route; -1 when there is no police car.
    float RouteDistanceToPolice() {
        GameUnit* police = PoliceCar();
        return police ? glm::length(police->Owner().Position() - Car().Owner().Position()) : -1;
    }

    std::vector<HitData> lastHits;
};

TEST_F(PoliceChaseTest, ALightTouchWithAPassengerBringsThePoliceWhoFollowAndPayForTheEscape) {
    Hold();
    Step(30);
    TouchATrafficCar();
    EXPECT_FALSE(Stars().IsChaseActive()) << "an empty car that scrapes a car is let go";
    EXPECT_EQ(PoliceCar(), nullptr);

    DriveUntilAPassengerIsAboard();
    TouchATrafficCar();
    ASSERT_TRUE(Stars().IsChaseActive());
    EXPECT_EQ(Stars().CurrentStars(), 1);
    // Fatal, because the lines below dereference the pointer.
    ASSERT_NE(PoliceCar(), nullptr);
    EXPECT_NE(PoliceCar()->Owner().Tag(), "Car") << "the police car is no player car to the passengers and zones";
    EXPECT_TRUE(PoliceCar()->Owner().ActiveInHierarchy());
    // Measured in a straight line and a frame after the touch was seen, so it is matched to within
    // 1.5 and not exactly.
    EXPECT_NEAR(RouteDistanceToPolice(), PoliceCarSpawnAbility::SpawnBehindDistance, 1.5f)
        << "placed on the route behind the car";

    // The search includes inactive objects, so a hidden view is found too and its state can be
    // checked separately.
    Ref<PoliceChaseView> view = Scenes::FindComponent<PoliceChaseView>(Inactive::Include);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy()) << "the wanted stars show";
    EXPECT_TRUE(view->IsSirenPlaying());

    TouchATrafficCar();
    EXPECT_EQ(Stars().CurrentStars(), 2);
    ASSERT_EQ(view->_stars.size(), 5u);
    // With two stars, 0 and 1 show the filled picture and 2 to 4 the empty one.
    for (int star = 0; star < 5; star++)
        EXPECT_EQ(view->_stars[std::size_t(star)]->texture, (star < 2 ? view->_fillStar : view->_emptyStar)->Picture())
            << "star " << star;

    // Full speed ahead: the police car keeps up and never runs into the car.
    Hold();
    const float policeStart = PoliceCar()->GetAbility<RigidbodyPathMoveAbility>()->DistanceTravelled();
    float closest = 1e9f;
    // Three seconds of driving, with the gap taken at every frame: a police car that came too
    // close and fell back again would not show in the last distance alone.
    for (int frame = 0; frame < 180; frame++) {
        Step();
        closest = std::min(closest, RouteDistanceToPolice());
    }
    EXPECT_GT(closest, PoliceChaseCarAbility::MinDistanceToPlayer - 0.5f);
    EXPECT_LT(RouteDistanceToPolice(), 30) << "it follows";
    EXPECT_NE(PoliceCar()->GetAbility<RigidbodyPathMoveAbility>()->DistanceTravelled(), policeStart);

    // On to the drop-off and the win: the escape pays 10 % of the level's cash for two stars.
    auto& wallet = Service<Velmora::Currency::IWalletManager>();
    auto& cash = *Service<Velmora::Configs::IConfigProvider>().Get<Velmora::Currency::CurrencyConfig>(
        content::car::CashCurrencyId);
    // The finger has been down since the chase began, so the car drives on to its last drop-off
    // without further input.
    ASSERT_TRUE(RunUntil([this] { return Hud().NumberOfPeople == Hud().TotalNumberOfPeopleThisLevel; }, 90));
    GameOverCanvasControl& result = *Hud().gameOverCanvasControl;
    std::int64_t beforeResult = 0;
    // Each check that finds no bonus yet notes the balance, so beforeResult ends as the balance
    // one frame before the bonus appears. The sum below therefore needs the level's cash and the
    // bonus to be paid after that last check.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (result.cashBonusEscapeThePolice > 0) return true;
            beforeResult = wallet.GetCurrentAmount(cash);
            return false;
        },
        10))
        << "no escape bonus";
    const int earned = result.cashEarnedInThisLevel;
    EXPECT_GT(earned, 0);
    // Earnings of 120, for example, give RoundMoney about 12 to round.
    EXPECT_EQ(result.cashBonusEscapeThePolice, Velmora::Currency::RoundMoney(0.10f * float(earned)));
    EXPECT_EQ(wallet.GetCurrentAmount(cash), beforeResult + earned + result.cashBonusEscapeThePolice)
        << "the level's cash and the escape bonus";
    Step(120);
    EXPECT_TRUE(result.BonusEscapeThePoliceObj->ActiveInHierarchy());
    EXPECT_EQ(result.CashBonusEscapeThePoliceText->Text(), "+" + std::to_string(result.cashBonusEscapeThePolice));
}

TEST_F(PoliceChaseTest, ACarCrawlingCloseInFrontOfThePoliceIsArrestedAndAReviveCallsThePoliceOff) {
    DriveUntilAPassengerIsAboard();
    TouchATrafficCar();
    ASSERT_NE(PoliceCar(), nullptr);

    // The police car has caught up with the crawling car: six units behind it.
    auto* police = PoliceCar()->GetAbility<RigidbodyPathMoveAbility>();
    // Puts the police car on the car's own path, so that both distances count from the same start:
    // with the car at 50 it stands at 44.
    police->SetVertexPath(Mover().CurrentPath(), Mover().DistanceTravelled() - 6);
    auto& arrest = *Car().GetAbility<PoliceArrestAbility>();
    // The finger is still up from the touch, so the car crawls through these 30 frames and the
    // arrest can build up.
    Step(30);
    EXPECT_GT(arrest.ArrestProgress(), 0.1f);
    EXPECT_TRUE(arrest._arrestProgressRoot->ActiveInHierarchy()) << "the gauge shows over the car";
    // The gauge is filled by the same fraction as the progress, with a tolerance for float
    // rounding.
    EXPECT_NEAR(arrest._arrestProgressFill->fillAmount, arrest.ArrestProgress(), 1e-5f);

    ASSERT_TRUE(RunUntil([this] { return Car().GetAbility<DeathAbility>()->IsDeath; }, 3)) << "never arrested";
    EXPECT_TRUE(arrest.ArrestCompleted());
    EXPECT_FALSE(arrest._arrestProgressRoot->ActiveInHierarchy());
    ASSERT_TRUE(RunUntil([this] { return Hud().gameOver; }, 2)) << "an arrest ends the level as a crash does";

    // Nobody was delivered yet, so there is no revive to offer: the level is lost.
    GameOverCanvasControl& result = *Hud().gameOverCanvasControl;
    ASSERT_TRUE(RunUntil([&] { return result.levelStatusText->Text() == "FAILED"; }, 5));
    EXPECT_EQ(result.cashBonusEscapeThePolice, 0) << "an arrest is no escape";

    // A revive puts the car back through the level, which calls the police off.
    FlowLinks().resurrectCar();
    Step();

    EXPECT_FALSE(Stars().IsChaseActive());
    EXPECT_EQ(Stars().CurrentStars(), 0);
    EXPECT_EQ(PoliceCar(), nullptr) << "the police car went back to its pool";
    // The view is hidden by now, so a search among active objects alone would not find it.
    Ref<PoliceChaseView> view = Scenes::FindComponent<PoliceChaseView>(Inactive::Include);
    EXPECT_FALSE(view->Owner().ActiveInHierarchy());
    EXPECT_FALSE(view->IsSirenPlaying());
}

}  // namespace
