/*
 * Takes pick-up and drop-off points through arming, placing a passenger, boarding, letting riders
 * out and hiding the marker, on the small level that PeopleTest builds. Point() hands back an
 * unarmed point, so a test that needs the stop zones calls EnableCheckpointVisual first. Whether
 * the car was let go is read from a class-wide stop flag: HoldCar sets it, and CarLetGo tells
 * whether the code in between cleared it. A check made before the next Step or StepSeconds sees
 * just what the call itself did.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "gameplay/people/people_fixture.h"

namespace {

using PickUpPointTest = PeopleTest;

TEST_F(PickUpPointTest, ArmingShowsTheStopZonesAndTheRightMarker) {
    struct Case {
        bool pickUp, armed;
        bool zones, base, indicator, pinShown, red;
    };
    // An unarmed pick-up keeps its indicator object active and switches off only the pin's
    // renderer, so the two are checked apart. An armed drop-off does the reverse: the indicator
    // goes inactive in favour of the red one, while the pin's renderer, asked for its own flag,
    // still reports enabled.
    for (auto c :
         {Case{true, false, false, false, true, false, false}, Case{true, true, true, true, true, true, false},
          Case{false, false, false, true, true, true, false}, Case{false, true, true, true, false, true, true}}) {
        auto& point = Point(c.pickUp);
        if (c.armed) point.EnableCheckpointVisual();
        SCOPED_TRACE(testing::Message() << (c.pickUp ? "pick-up" : "drop-off") << (c.armed ? " armed" : " unarmed"));
        EXPECT_EQ(point._slowDown->ActiveSelf(), c.zones);
        EXPECT_EQ(point._stop->ActiveSelf(), c.zones);
        EXPECT_EQ(point.IsCorner(), c.zones);
        EXPECT_EQ(point.PointBase->ActiveSelf(), c.base);
        EXPECT_EQ(point.PickUpIndicator->ActiveSelf(), c.indicator);
        EXPECT_EQ(point.PickUpIndicator->Find("Pin")->Get<MeshRenderer>()->IsEnabled(), c.pinShown);
        // Point() assigns the red marker to drop-offs alone, so a pick-up has none to read.
        if (!c.pickUp) EXPECT_EQ(point._redIndicator->ActiveSelf(), c.red);
        point.Owner().Destroy();
        Step();
    }
    // Arming a drop-off sets its banner up as not yet passed, so that it hides itself.
    auto& armed = Point(false);
    armed.EnableCheckpointVisual();
    EXPECT_FALSE(armed.Owner().Find("Checkpoint")->ActiveSelf());
}

TEST_F(PickUpPointTest, OnlyAnArmedActivePickUpPlacesItsPassengerOnceOnThePavement) {
    auto& unarmed = Point(true);
    unarmed.AssignMan();
    EXPECT_TRUE(unarmed.Mans().empty());

    auto& point = Point(true);
    point.EnableCheckpointVisual();
    point.AssignMan();
    // The repeated call must add nobody, so the list below still holds one man.
    point.AssignMan();
    ASSERT_EQ(point.Mans().size(), 1u);
    ManControl& man = *point.Mans()[0];
    EXPECT_EQ(man.Car(), car);
    EXPECT_TRUE(man.Owner().IsWithin(level->Owner()));
    EXPECT_EQ(man.Owner().Position(), point.ManStandingPoint->Position() + Vec3(0, 0.335f, 0));

    point.Owner().SetActive(false);
    auto& inactive = Point(true);
    inactive.EnableCheckpointVisual();
    inactive.Owner().SetActive(false);
    // This point is armed, so being switched off is the reason left for it to refuse.
    inactive.AssignMan();
    EXPECT_FALSE(inactive.manSpawned);
}

TEST_F(PickUpPointTest, TheCarWaitsUntilEveryPassengerHasBoarded) {
    auto& point = Point(true);
    point.EnableCheckpointVisual();
    point.AssignMan();
    Step();
    ManControl& man = *point.Mans()[0];

    HoldCar();
    point.activateManWeaving(true);
    EXPECT_TRUE(man.pickUpActivity);
    EXPECT_TRUE(man.animator->GetBool("isWaving"));
    // The passenger is counted with the wave, before he has walked or touched the car.
    EXPECT_EQ(follower->PassengersCount(), 1);
    point.activateManWeaving(false);
    EXPECT_FALSE(man.animator->GetBool("isWaving"));
    EXPECT_FALSE(CarLetGo());

    // The common passenger walks once the car stands at the line, and boards at its touch.
    point.EnableManWalking();
    EXPECT_TRUE(man.permitWalking);
    EXPECT_TRUE(man.animator->GetBool("isWalking"));
    // The touch is delivered by hand with the car's collider, so the test doesn't depend on the
    // walk really reaching the car.
    man.OnTriggerEnter(*carCollider);
    Step(2);
    EXPECT_FALSE(man.Owner().ActiveSelf());
    EXPECT_TRUE(CarLetGo());
    // The subscription is gone once everyone is in.
    HoldCar();
    // The car is held again, so a point still listening to this action would clear the flag and
    // fail the check.
    man.PickUpAction.Invoke();
    EXPECT_FALSE(CarLetGo());
}

TEST_F(PickUpPointTest, RidersLeaveLastInFirstOutTwoSecondsApart) {
    // Boarding order is First, Second, Third, so Third has to step out first and First last.
    ManControl& first = Rider("First");
    ManControl& second = Rider("Second");
    ManControl& third = Rider("Third");
    follower->callForRidePanelCalled = true;
    auto& point = Point(false);
    point.UseRightSideDoor = true;
    point.useCustomAppreciationPosition = true;
    point.EnableCheckpointVisual();

    point.EnableManWalking();
    EXPECT_FALSE(follower->callForRidePanelCalled);
    // The point already names the last man to leave, though only the third is out so far.
    EXPECT_EQ(point.DroppingMan, &first);
    EXPECT_EQ(progress->checkpoint, 1);
    EXPECT_TRUE(third.Owner().ActiveSelf());
    EXPECT_FALSE(second.Owner().ActiveSelf());
    EXPECT_TRUE(third.UseRightSideDoor);
    EXPECT_TRUE(third.useCustomAppreciationPosition);
    EXPECT_EQ(third.DropOffPosition, point.dropOffPosition);
    EXPECT_FALSE(third.pickUpActivity);

    // The checks sit on both sides of the two-second gap: at 1.9 seconds the second rider is still
    // inside, at 2.1 he is out, and at 4.1 the first follows.
    StepSeconds(1.9f);
    EXPECT_FALSE(second.Owner().ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(second.Owner().ActiveSelf());
    EXPECT_FALSE(first.Owner().ActiveSelf());
    StepSeconds(2);
    EXPECT_TRUE(first.Owner().ActiveSelf());
    // Stepping out doesn't lower the count. It still reads 3 here and reaches 0 by 6.2 seconds.
    EXPECT_EQ(follower->PassengersCount(), 3);
    StepSeconds(2.1f);
    EXPECT_EQ(follower->PassengersCount(), 0);
}

TEST_F(PickUpPointTest, APassThroughDropOffCountsAStepAndLetsTheCarGoButAStopDoesNot) {
    canvas->TotalNumberOfPeopleThisLevel = 3;
    auto& passThrough = Point(false);
    HoldCar();
    passThrough.OnReached();
    EXPECT_EQ(progress->checkpoint, 1);
    EXPECT_TRUE(CarLetGo());
    EXPECT_EQ(canvas->NumberOfPeople, 1);

    // Arming makes this drop-off a stop: the check point still advances to 2, but the car stays
    // held and the people count stays at 1.
    auto& stop = Point(false);
    stop.EnableCheckpointVisual();
    HoldCar();
    stop.OnReached();
    EXPECT_EQ(progress->checkpoint, 2);
    EXPECT_FALSE(CarLetGo());
    EXPECT_EQ(canvas->NumberOfPeople, 1);
}

TEST_F(PickUpPointTest, AResumeSwitchesThePointOffButLeavesItsBannerStandingPassed) {
    auto& point = Point(false);
    // The banner is looked up beforehand because the switch-off moves it out of the point, where
    // Find would no longer reach it.
    Ref<SceneObject> banner = point.Owner().Find("Checkpoint");
    point.SetActive(false);
    EXPECT_FALSE(point.Owner().ActiveSelf());
    EXPECT_FALSE(banner->IsWithin(point.Owner()));
    EXPECT_TRUE(banner->ActiveInHierarchy());
}

TEST_F(PickUpPointTest, TheMarkerRisesSpinsAndShrinksAwayWhenTheCarReachesIt) {
    auto& point = Point(true);
    point.EnableCheckpointVisual();
    Step();
    point.IndicatorVanishAnimation();
    StepSeconds(0.3f);
    EXPECT_FALSE(point.PointBase->ActiveSelf());
    StepSeconds(0.25f);
    // By now 0.55 seconds have passed and the marker has risen to a height of 2; at 1.15 seconds
    // it is gone.
    EXPECT_NEAR(point.PickUpIndicator->LocalPosition().y, 2, 1e-3);
    StepSeconds(0.6f);
    EXPECT_FALSE(point.PickUpIndicator->ActiveSelf());
}

}  // namespace
