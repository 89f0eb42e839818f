/*
 * Follows a passenger through both halves of a ride: waiting and boarding, then getting out,
 * walking to the drop-off spot, thanking the driver and paying. Waiting makes a passenger at the
 * roadside, while Rider gives one already seated, whose object is inactive until it gets out. The
 * tests drive frames by hand and read the results from the objects the passenger reports to, such
 * as the canvas, the progress bar, the wallet and the key schedule. Calling
 * EnableAppreciationPanel directly skips the walk, but the rider must be switched on first.
 */
#include <gmock/gmock.h>

#include "common/events/observable_extensions.h"
#include "engine/ui/label.h"
#include "flow/level/game_over_canvas_control.h"
#include "gameplay/people/people_fixture.h"
#include "gameplay/pickups/keys_manager.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Notes the levels whose key progress moved on.
class KeysStandIn final : public Object, public IKeysManager {
public:
    int RawNumberOfKeys() const override { return 0; }
    int CollectedKeysCount() const override { return 0; }
    bool AllKeysCollected() const override { return false; }
    void SetAllKeysCollected(bool) override {}
    void ResetAndRollNextKeyGrabIndex(int) override {}
    // The one call that is recorded. The others return fixed answers, so keys play no other part
    // in the test.
    void AdvanceProgressAfterDropoff(int currentLevel) override { advanced.push_back(currentLevel); }
    int OnKeyCollected(int) override { return 0; }
    bool ShouldSpawnKeyOnLevel(int, int, bool) override { return false; }
    bool ShouldSpawnKeyOnSegment(int, int) override { return false; }
    void SnapshotKeysAtLevelStart() override {}
    int GetKeysCollectedOnLevel() const override { return 0; }
    std::vector<int> advanced;
};

class ManControlTest : public PeopleTest {
protected:
    /// A passenger waiting at `at` for the car.
    ManControl& Waiting(Vec3 at) {
        SceneObject& object = Instantiate(PassengerTemplate(), {.position = at});
        auto& man = *object.Get<ManControl>();
        // The car is handed over before the first frame, so the passenger has something to face
        // from the start.
        man.SetCar(car);
        Step();
        return man;
    }
};

TEST_F(ManControlTest, AWaitingPassengerFacesTheCarAndWalksToItOnlyWhenAllowed) {
    ManControl& man = Waiting({-6, 0.335f, 8});
    // The car lies 6 across and 8 back, and the arctangent of 6/8 is 36.87 degrees, which leaves a
    // heading of about 143.13.
    EXPECT_NEAR(man.Owner().EulerAngles().y, 180 - 36.87f, 0.1f);  // toward the car at the origin
    StepSeconds(1);
    EXPECT_EQ(man.Owner().Position(), Vec3(-6, 0.335f, 8));

    man.WalkTowardsTheCar();
    StepSeconds(1);
    // 3 m a second, straight at the car.
    EXPECT_NEAR(glm::length(man.Owner().Position() - Vec3(-6, 0.335f, 8)), 3, 0.06f);
    EXPECT_NEAR(man.animator->Speed(), 1.25f, 1e-6f);
    EXPECT_EQ(canvas->spawnedMan.size(), 1u);
}

TEST_F(ManControlTest, OnlyTheCarBoardsAPassengerAndOnlyWhileItIsNear) {
    ManControl& man = Waiting({-3, 0.335f, 2});
    SceneObject& other = Scenes::NewObject("Hydrant");
    auto& hydrant = other.Add<Collider>();
    // Switched on first, so that it is the hydrant's collider that gets refused and not a
    // passenger who is not boarding.
    man.pickUpActivity = true;
    man.OnTriggerEnter(hydrant);
    Step();
    EXPECT_TRUE(man.Owner().ActiveSelf());

    // Here the collider is the car's own, but the passenger stands 20 ahead of it instead of 2.
    ManControl& far = Waiting({-3, 0.335f, 20});
    far.OnTriggerEnter(*carCollider);
    Step();
    EXPECT_TRUE(far.Owner().ActiveSelf());

    int boarded = 0;
    auto subscription = Velmora::DisposableActions::AddListener(man.PickUpAction, [&] { boarded++; });
    // The passenger who ignored the hydrant now boards. The bar stays at 0, because it counts
    // people delivered and not people picked up.
    man.OnTriggerEnter(*carCollider);
    Step(2);
    EXPECT_FALSE(man.Owner().ActiveSelf());
    EXPECT_TRUE(man.GotInCar());
    EXPECT_EQ(boarded, 1);
    EXPECT_EQ(bar->CurrentPickedUpPeople, 0);
    // The listener holds a reference to the local `boarded`, so it must be gone before the test
    // returns.
    subscription->Dispose();
}

TEST_F(ManControlTest, ADeliveredPassengerWalksToTheKerbThenThanksAndPays) {
    // Bound before the rider is made, so that the key progress reported at the drop-off reaches
    // this object.
    engine.Services().BindTo<IKeysManager, KeysStandIn>();
    auto& keys = dynamic_cast<KeysStandIn&>(engine.Services().Resolve<IKeysManager>());
    level->currentLevelNumber = 7;
    // With two people on the level, this delivery is not the last one.
    canvas->TotalNumberOfPeopleThisLevel = 2;
    // The result screen has to exist before the fare is paid, or there would be nothing to add the
    // earnings to.
    auto& result = Scenes::NewObject("Result").Add<GameOverCanvasControl>();
    SceneObject& spot = Scenes::NewObject("Spot");
    spot.SetPosition({-5, 0, 3});

    ManControl& man = Rider("Rider");
    man.UseRightSideDoor = false;
    man.DropOffPosition = spot;
    man.pickUpActivity = false;
    man.WalkTowardsDropOffPosition();
    EXPECT_TRUE(man.Owner().ActiveSelf());
    // At the left door, give or take a metre, on the pavement's height.
    Vec3 start = man.Owner().Position();
    // The left door is at x = -1.2, so any start from -2.2 to -0.2 passes.
    EXPECT_LE(std::abs(start.x + 1.2f), 1);
    EXPECT_NEAR(start.y, 0.335f, 1e-5f);
    EXPECT_TRUE(man.animator->GetBool("isWalking"));
    EXPECT_EQ(man.walkSpeed, 4);

    ASSERT_TRUE(StepUntil([&] { return man.PlayerDropped; }, 5));
    // The square root of 2 is the length of a miss by 1 on both x and z, so the passenger may stop
    // beside the spot. The height is the pavement's 0.335 and not the spot's own 0.
    EXPECT_LE(glm::length(man.Owner().Position() - Vec3(-5, 0.335f, 3)), std::sqrt(2.f) + 1e-4f);
    EXPECT_FALSE(man.animator->GetBool("isWalking"));
    EXPECT_EQ(canvas->NumberOfPeople, 1);
    EXPECT_THAT(keys.advanced, ElementsAre(7));
    EXPECT_EQ(bar->CurrentPickedUpPeople, 1);
    // The fare goes to the wallet and is counted for the result screen.
    EXPECT_GT(carServices.wallet->total, 0);
    // Equal totals show that the fare was counted once on each side.
    EXPECT_EQ(result.cashEarnedInThisLevel, carServices.wallet->total);
    EXPECT_TRUE(man.appreciationPanel->ActiveSelf());
    EXPECT_THAT(man.appreciationText->Text(), HasSubstr(" <size=5.5><sprite="));
    EXPECT_NEAR(man.appreciationPanel->LocalPosition().x, -0.68f, 1e-6f);

    // It pops to 1.5, holds a second and shrinks away.
    StepSeconds(0.6f);
    EXPECT_NEAR(man.appreciationPanel->LocalScale().x, 1.5f, 1e-3f);
    StepSeconds(1.6f);
    EXPECT_FALSE(man.appreciationPanel->ActiveSelf());
}

TEST_F(ManControlTest, OnAMirroredLevelTheThanksPanelIsFlippedToReadRight) {
    level->driveSide = DriveSide::Right;
    ManControl& man = Rider("Rider");
    man.useCustomAppreciationPosition = true;
    man.customAppreciationYPosition = 3.5f;
    // A rider starts inactive, and the panel is opened here without the walk that would have
    // switched it on.
    man.Owner().SetActive(true);
    Step();
    man.EnableAppreciationPanel(false);
    StepSeconds(0.6f);
    // The width is negative and its size is still the usual 1.5, so the text is turned around but
    // not resized.
    EXPECT_NEAR(man.appreciationPanel->LocalScale().x, -1.5f, 1e-3f);
    EXPECT_NEAR(man.appreciationPanel->LocalPosition().y, 3.5f, 1e-6f);
}

TEST_F(ManControlTest, APassengerWaitingForTheInvestorNeitherThanksNorPays) {
    ManControl& man = Rider("Rider");
    man.NeedWaitBusinessMan = true;
    man.WalkTowardsDropOffPosition();
    // The walk has to finish first. Otherwise a count of 0 could just mean that the passenger had
    // not arrived yet.
    ASSERT_TRUE(StepUntil([&] { return man.PlayerDropped; }, 5));
    Step();
    EXPECT_EQ(canvas->NumberOfPeople, 0);
}

TEST_F(ManControlTest, MissingPartsStopTheThanksWithAnErrorAndNoPayment) {
    ManControl& man = Rider("Rider");
    man.Owner().SetActive(true);
    Step();
    man.appreciationText = nullptr;
    man.EnableAppreciationPanel(false);
    // The message names each part with its state, so the log tells which one is missing.
    // ElementsAre also requires this to be the only error.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("missing UI refs. appreciationPanel=True appreciationText=False")));

    // The label is put back so that the next error can only be about the canvas.
    man.appreciationText = man.appreciationPanel->Add<Label>();
    canvas->Owner().Destroy();
    Step();
    man.EnableAppreciationPanel(false);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("canvas=False levelManager=True gameData=True")));
}

TEST_F(ManControlTest, ARiderSeatedAtTheStartNeverWalksAndTakesABodyOnlyWhenItGetsOut) {
    auto gameData = GameData::Instance();
    // Compared with its earlier value, as the pool is shared and its index need not start at 0.
    const int before = gameData->CurrentManIndex;
    ManControl& man = Rider("Rider");
    // Ten frames give a seated rider time to take a body or register with the canvas, and it must
    // do neither.
    Step(10);
    EXPECT_FALSE(man.Owner().ActiveSelf());
    EXPECT_EQ(gameData->CurrentManIndex, before);
    EXPECT_TRUE(canvas->spawnedMan.empty());
    // Even without a drop-off position, getting out takes the next body and adds the rider to the
    // canvas's list.
    man.DropOffPosition = nullptr;
    man.WalkTowardsDropOffPosition();
    Step();
    EXPECT_EQ(gameData->CurrentManIndex, before + 1);
    EXPECT_EQ(canvas->spawnedMan.size(), 1u);
}

}  // namespace
