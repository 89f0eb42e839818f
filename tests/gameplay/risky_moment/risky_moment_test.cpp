/*
 * Drives walkers past a parked car unit and checks when a pass counts as a near miss, which popup
 * it brings up and what ends the count. The fixture wires the whole chain: the detector with its
 * large and small zones feeds the ability, which shows popups through the view's two containers,
 * while the collision and death abilities stop and resume the counting. The car's root stays where
 * it is; Pass moves the walker and Speed sets the velocity the detector reads from the body. State
 * carries over within a test, so steps between passes let popups run out. Other tests call the
 * view or the config directly.
 */
#include <gmock/gmock.h>

#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/register_types.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/hit_data.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/hazards/risky_object.h"
#include "gameplay/risky_moment/register_risky_moment_types.h"
#include "gameplay/risky_moment/risky_moment_ability.h"
#include "gameplay/risky_moment/risky_moment_config.h"
#include "gameplay/risky_moment/risky_moment_detector.h"
#include "gameplay/risky_moment/risky_moment_item.h"
#include "gameplay/risky_moment/risky_moment_item_advanced.h"
#include "gameplay/risky_moment/risky_moment_item_standart.h"
#include "gameplay/risky_moment/risky_moment_items_container.h"
#include "gameplay/risky_moment/risky_moment_view.h"
#include "gameplay/risky_moment/small_risky_moment_trigger.h"
#include "support/engine_test.h"

using namespace CorvaneGames::Rvq3d::RiskyMoment;
using Velmora::UnitsExtensions::GameUnit;

namespace {

/// Something on the road that notes each near miss.
class Dummy : public Component, public IRiskyObject {
public:
    // Counts calls rather than setting a flag, so a near miss reported twice would show as 2.
    void OnRiskyMomentHappened() override { nearMisses++; }
    int nearMisses = 0;
};

// Builds the plain popup for both containers, so the list a popup lands in, not its type, tells
// the tests which kind was chosen.
Template Popup() {
    return Template("Popup", [](SceneObject& root) {
        auto& item = root.Add<UI::RiskyMomentItemStandart>();
        item.image = root.AddChild("Picture").Add<SpriteRenderer>();
        // Starts inactive, the same state a finished popup returns to when it is free.
        root.SetActive(false);
    });
}

/// A car unit with a box of 1.9 by 4, its two near zones, the popups' view, and a swaying body whose speed is set.
class RiskyMomentTest : public EngineTest {
protected:
    RiskyMomentTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayRiskyMoment::RegisterTypes();
        SceneObject& car = Scenes::NewObject("Car");
        // Inactive while it is put together, so the references between the parts are all set
        // before anything on the car becomes active at the end.
        car.SetActive(false);
        car.SetTag("Car");
        auto& base = car.Add<Rigidbody>();
        // Kinematic and without gravity, the car holds its place at the origin, and the distances
        // in the tests can be read straight from the walker's x and z.
        base.SetKinematic(true);
        base.SetUseGravity(false);
        auto& box = car.Add<Collider>();
        box.SetSize({1.9f, 1.5f, 4});
        box.SetCenter({0, 0.9f, 0});
        auto& detectorOnCar = car.Add<Gameplay::Player::CollisionDetector>();
        // The zones hang from the car and not from this body, so giving the body a speed does not
        // carry them away from the walkers' path.
        body = car.AddChild("Body").Add<Rigidbody>();
        body->SetUseGravity(false);

        detector = car.AddChild("Near").Add<RiskyMomentDetector>();
        // No size is given here: the zones work theirs out from the car's box, which the first
        // test checks.
        detector->_triggerCollider = detector->Owner().Add<Collider>();
        detector->_triggerCollider->SetTrigger(true);
        detector->_carCollider = box;
        detector->_driftCarRootRigidbody = body;
        auto& small = car.AddChild("Close").Add<SmallRiskyMomentTrigger>();
        small._triggerCollider = small.Owner().Add<Collider>();
        small._triggerCollider->SetTrigger(true);
        small._carCollider = box;
        detector->_smallTrigger = small;

        SceneObject& viewObject = car.AddChild("View");
        view = viewObject.Add<UI::RiskyMomentView>();
        // Each container has its own list of popups and a marker 2 above it that the popups travel
        // to.
        for (auto* container : {&view->_standardItemsContainer, &view->_advancedItemsContainer}) {
            *container = viewObject.AddChild("Items").Add<UI::RiskyMomentItemsContainer>();
            (*container)->_itemTemplate = Popup();
            (*container)->_itemDest = (*container)->Owner().AddChild("Destination", {0, 2, 0});
        }

        collision = car.AddChild("Collision").Add<CarCollisionAbility>();
        collision->collisionDetector = detectorOnCar;
        death = car.AddChild("Death").Add<DeathAbility>();
        ability = car.AddChild("Near misses").Add<RiskyMomentAbility>();
        ability->riskyMomentDetector = detector;
        ability->riskyMomentView = view;
        car.Add<GameUnit>();
        car.SetActive(true);
        // One step with the car active, so the tests start from a unit that is already running.
        Step();
    }

    /// A walker tagged "Man" that passes the car along z at `x`, from -12 to 12, taking `seconds`.
    Dummy& Pass(float x, float seconds, bool trigger = false) {
        SceneObject& walker = Scenes::NewObject("Walker");
        // Starts and ends well clear: the main zone is 7.5 long and the walker 0.6 deep, so they
        // overlap only from about z = -4.05 to 4.05. That is 8.1 of the 24 units, about 0.3 s of a
        // 0.9 s pass and 1.35 s of a 4 s one.
        walker.SetPosition({x, 0, -12});
        walker.SetTag("Man");
        auto& box = walker.Add<Collider>();
        box.SetSize({0.6f, 1.8f, 0.6f});
        box.SetCenter({0, 0.9f, 0});
        box.SetTrigger(trigger);
        auto& dummy = walker.Add<Dummy>();
        // Sixty steps make a second, so 0.9 s gives 54 frames of about 0.44 each. A time under one
        // frame gives none, and the walker would stay at -12.
        const int frames = int(seconds * 60);
        for (int frame = 1; frame <= frames; frame++) {
            // Worked out from the frame number instead of added up, so the last frame lands on 12
            // without drift.
            walker.SetPosition({x, 0, -12 + 24 * float(frame) / float(frames)});
            Step();
        }
        // Leaves time for the walker's exit to be handled before the caller checks. The walker
        // stays in the scene at z = 12 until the caller destroys it.
        Step(2);
        return dummy;
    }

    void Speed(float speed) { body->SetVelocity({0, 0, speed}); }

    /// Shown and running now.
    static int Popups(const Ref<UI::RiskyMomentItemsContainer>& container) {
        // Finished popups stay in the list for reuse, so its length would overstate what is on
        // screen.
        return int(
            std::ranges::count_if(container->_riskyMomentItems, [](const auto& item) { return item->IsAnimating(); }));
    }

    Ref<Rigidbody> body;
    Ref<RiskyMomentDetector> detector;
    Ref<UI::RiskyMomentView> view;
    Ref<CarCollisionAbility> collision;
    Ref<DeathAbility> death;
    Ref<RiskyMomentAbility> ability;
};

TEST_F(RiskyMomentTest, TheZonesAreTheCarsBoxGrownAlongTheGround) {
    // The growth is split over both sides: 0.95 + 1.75 = 2.7 for the main zone and 0.95 + 1.25 =
    // 2.2 for the small one. The height stays that of the car.
    EXPECT_EQ(detector->_triggerCollider->Size(), Vec3(1.9f + 3.5f, 1.5f, 4 + 3.5f));
    EXPECT_EQ(detector->_smallTrigger->_triggerCollider->Size(), Vec3(1.9f + 2.5f, 1.5f, 4 + 2.5f));
}

TEST_F(RiskyMomentTest, SomethingThatPassesWithinASecondIsANearMissOfTheKindItsClosenessAndSpeedSay) {
    struct Case {
        const char* what;
        // At x = 2.6 the walker's near side is at 2.3, inside the main zone but outside the small
        // one. At 1.5 it spans 1.2 to 1.8, inside both and clear of the car's side at 0.95. At 4
        // it begins at 3.7, outside both.
        float x, seconds, speed;
        int counted;
        bool advanced;
    };
    // The main zone reaches 2.7 to the side, the small one 2.2; a walker is 0.6 wide.
    for (Case c : {Case{"brushing the main zone", 2.6f, 0.9f, 40, 1, false},
                   Case{"through the small zone at 40", 1.5f, 0.9f, 40, 1, true},
                   Case{"through the small zone at 30", 1.5f, 0.9f, 30, 1, false},
                   Case{"alongside for 1.5 s", 1.5f, 4, 40, 0, false}, Case{"well clear", 4, 0.5f, 40, 0, false}}) {
        // Starts the count from zero, so each case expects its own 0 or 1 and not a running total.
        detector->StartTracking();
        Speed(c.speed);
        // Longer than a popup runs, so one left from the case before has finished and is not
        // counted with this one's.
        StepSeconds(1.1f);
        Dummy& walker = Pass(c.x, c.seconds);
        EXPECT_EQ(detector->GetCountRiskyMoment(), c.counted) << c.what;
        EXPECT_EQ(ability->GetCountRiskyMoment(), c.counted) << c.what;
        EXPECT_EQ(walker.nearMisses, c.counted) << c.what << ": the walker hears of it";
        // A near miss shows in one container only, so the two checks together also catch a popup
        // of both kinds.
        EXPECT_EQ(Popups(view->_advancedItemsContainer), c.counted && c.advanced ? 1 : 0) << c.what;
        EXPECT_EQ(Popups(view->_standardItemsContainer), c.counted && !c.advanced ? 1 : 0) << c.what;
        EXPECT_FALSE(detector->IsTracked(*walker.Owner().Get<Collider>())) << c.what << ": forgotten on leaving";
        walker.Owner().Destroy();
        // Lets the destruction take effect before the next walker sets out.
        Step();
    }
}

TEST_F(RiskyMomentTest, ATouchZoneIsNoNearMissNorIsAnythingWhileNotCounting) {
    // The same path and time that count as a near miss with a solid collider, so the trigger flag
    // alone makes the difference.
    Pass(1.5f, 0.9f, true);
    EXPECT_EQ(detector->GetCountRiskyMoment(), 0) << "a passenger's boarding zone";
    detector->StopTracking();
    Dummy& walker = Pass(1.5f, 0.9f);
    EXPECT_EQ(walker.nearMisses, 0);
    // The walker is at z = 12 by now, far outside the zone: Contains tells what the zone
    // remembers, not what it touches.
    EXPECT_TRUE(detector->_smallTrigger->Contains(*walker.Owner().Get<Collider>()))
        << "the small zone keeps what the main one did not forget";
}

TEST_F(RiskyMomentTest, ALightTrafficTouchStartsTheCountAgainAndAnyOtherHitStopsItUntilTheRevive) {
    // No speed is set: it decides the kind of popup, and a pass beside a standing car counts too.
    Pass(1.5f, 0.9f);
    Pass(-1.5f, 0.9f);
    ASSERT_EQ(ability->GetCountRiskyMoment(), 2);

    // Invoked by hand, so the hit's source and weight are exact and no crash has to be staged.
    collision->HitAction.Invoke({.Source = HitSource::EnemyCar, .IsLightHit = true});
    EXPECT_TRUE(detector->IsTracking());
    EXPECT_EQ(ability->GetCountRiskyMoment(), 0);
    Pass(1.5f, 0.9f);
    EXPECT_EQ(ability->GetCountRiskyMoment(), 1);

    // Each hit fails the exception in its own way: a traffic car but not light, light but not a
    // traffic car, and neither. Both conditions have to hold for the count to go on.
    for (HitData hit : {HitData{.Source = HitSource::EnemyCar}, HitData{.Source = HitSource::Man, .IsLightHit = true},
                        HitData{.Source = HitSource::Train}}) {
        // Tracking is switched on again each time, so every hit has to stop it by itself.
        detector->StartTracking();
        collision->HitAction.Invoke(hit);
        EXPECT_FALSE(detector->IsTracking()) << "source " << int(hit.Source);
    }
    Pass(1.5f, 0.9f);
    EXPECT_EQ(ability->GetCountRiskyMoment(), 0);
    death->Resurrect();
    EXPECT_TRUE(detector->IsTracking());
    // The count comes to 1 and not 2, as the pass made while stopped is not made up for later.
    Pass(1.5f, 0.9f);
    EXPECT_EQ(ability->GetCountRiskyMoment(), 1);
}

TEST_F(RiskyMomentTest, NearMissesAtOnceEachGetAPopupThatRunsASecondAndIsUsedAgain) {
    auto& container = *view->_standardItemsContainer;
    // None is free during the loop, so each call has to make a popup of its own.
    for (int i = 0; i < 3; i++) view->Show({1, 0, float(i)}, false);
    ASSERT_EQ(container.ItemCount(), 3);
    for (const auto& item : container._riskyMomentItems) EXPECT_TRUE(item->IsAnimating());
    SceneObject& first = container._riskyMomentItems[0]->Owner();
    const Vec3 shownAt = first.LocalPosition();
    StepSeconds(0.5f);
    EXPECT_GT(first.LocalPosition().y, shownAt.y) << "on its way to the marker";
    // 1.1 s in all, just past the second a popup runs.
    StepSeconds(0.6f);
    for (const auto& item : container._riskyMomentItems) {
        EXPECT_FALSE(item->IsAnimating());
        EXPECT_FALSE(item->Owner().ActiveSelf()) << "free again";
    }
    // The run moves the popup itself, so it has to be put back before it is free for the next near
    // miss.
    EXPECT_EQ(first.LocalPosition(), shownAt) << "back where it was shown";
    view->Show({0, 0, 0}, false);
    EXPECT_EQ(container.ItemCount(), 3) << "a free one is reused";
}

TEST_F(RiskyMomentTest, APictureIsDrawnFromTheSetOfItsKind) {
    Velmora::Configs::RiskyMomentConfig config;
    Sprite* plain = Sprites::Register("Test/Plain", nullptr);
    Sprite* fancy = Sprites::Register("Test/Fancy", nullptr);
    // With a single name in each set the result is certain, however a picture is picked from
    // several.
    config._defaultRiskyMomentSprite = {"Test/Plain"};
    config._advancedRiskyMomentSprite = {"Test/Fancy"};
    EXPECT_EQ(config.GetRiskyMomentSprite(false), plain);
    EXPECT_EQ(config.GetRiskyMomentSprite(true), fancy);
    config._advancedRiskyMomentSprite.clear();
    // An empty set gives null, and does not fall back to the plain pictures.
    EXPECT_EQ(config.GetRiskyMomentSprite(true), nullptr);
}

}  // namespace

namespace {

TEST_F(RiskyMomentTest, ACloseFastPassSwingsItsPopupSidewaysWhileItFadesInAndOut) {
    auto& container = *view->_advancedItemsContainer;
    // Swapped in before the first Show, while the container has no popups, so the one it makes is
    // of the advanced type.
    container._itemTemplate = Template("Close pass", [](SceneObject& root) {
        auto& item = root.Add<UI::RiskyMomentItemAdvanced>();
        item.image = root.AddChild("Picture").Add<SpriteRenderer>();
        root.SetActive(false);
    });
    // From x = 1, where it is shown, to 4 is a way of 3, so the check for more than 1.5 at 0.55 s
    // means past the middle.
    container._itemDest->SetLocalPosition({4, 0, 0});
    view->Show({1, 0, 0}, true);
    ASSERT_EQ(container.ItemCount(), 1);
    SceneObject& item = container._riskyMomentItems[0]->Owner();
    SpriteRenderer& picture = *container._riskyMomentItems[0]->image;
    const Vec3 start = item.LocalPosition();
    // Checked before any step: the popup has to be invisible from the moment it is shown, or it
    // would flash for a frame.
    EXPECT_EQ(picture.color.a, 0);
    StepSeconds(0.25f);
    EXPECT_NEAR(picture.color.a, 1, 1e-3) << "faded in within an eighth";
    StepSeconds(0.3f);
    EXPECT_GT(item.LocalPosition().x - start.x, 1.5f) << "half way out";
    // Brings the time to 0.9 s, just beyond 0.875 s, where the last eighth of the one-second run
    // begins.
    StepSeconds(0.35f);
    EXPECT_LT(picture.color.a, 1) << "fading out in the last eighth";
    StepSeconds(0.2f);
    EXPECT_FALSE(item.ActiveSelf());
}

}  // namespace

namespace {

TEST_F(RiskyMomentTest, InAMirroredCityAPictureThatFacesTheCameraIsNotFlippedAgain) {
    // The renderer already turns camera-facing pictures the right way round in a mirrored view; a picture lying in
    // its object's plane is the one to flip.
    Scenes::NewObject("Camera").Add<MirrorFlipCamera>().SetFlipHorizontal(true);
    auto& container = *view->_standardItemsContainer;
    for (bool facing : {true, false}) {
        // Without this the second round could reuse the free popup built from the first round's
        // template, with the wrong facing.
        container._riskyMomentItems.clear();
        // The flag is captured by value, because the container keeps the template after this
        // round's variable is gone.
        container._itemTemplate = Template("Popup", [facing](SceneObject& root) {
            auto& item = root.Add<UI::RiskyMomentItemStandart>();
            item.image = root.AddChild("Picture").Add<SpriteRenderer>();
            item.image->faceCamera = facing;
            root.SetActive(false);
        });
        view->Show({1, 0, 0}, false);
        StepSeconds(0.4f);
        // Only the sign of the x scale is compared, as a negative one is what mirrors the picture;
        // its size does not matter here.
        EXPECT_EQ(container._riskyMomentItems[0]->image->Owner().LocalScale().x > 0, facing)
            << (facing ? "facing the camera" : "lying flat");
    }
}

}  // namespace
