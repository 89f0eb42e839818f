#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/lifetime/lifetime_types.h"
#include "framework/register_types.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/base_car_ability.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/skid_marks/register_skid_marks_types.h"
#include "gameplay/skid_marks/rotation.h"
#include "gameplay/skid_marks/rotator.h"
#include "gameplay/skid_marks/skid_mark.h"
#include "gameplay/skid_marks/skid_marks.h"
#include "gameplay/skid_marks/skid_marks_ability.h"
#include "gameplay/skid_marks/skid_marks_pool.h"
#include "support/engine_test.h"

using namespace CorvaneGames::Rvq3d;
using Gameplay::Player::CarPartControl;

namespace {

/// The car's speed and gas, as the test sets them.
class PlainCar : public BaseCarAbility {};

Template Mark() {
    return Template("Mark", [](SceneObject& root) {
        auto& mark = root.Add<SkidMark>();
        auto& line = root.Add<LineRenderer>();
        // Opaque at both ends, so a fall in alpha can only come from the fade.
        line.gradient = Gradient(Color(0, 0, 0, 1), Color(0, 0, 0, 1));
        mark._line = line;
    });
}

/// A car unit whose swaying body carries the marks, over a model with two back wheels.
class SkidMarksTest : public EngineTest {
protected:
    SkidMarksTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplaySkidMarks::RegisterTypes();
        // This type exists only in the test, so none of the calls above register it; it has to be
        // added to both registries by hand before the car is built.
        TypeRegistry::Add<PlainCar>();
        Dunmarrow::LifetimeManagement::LifetimeTypes::Add<PlainCar>();
        SceneObject& car = Scenes::NewObject("Car");
        car.SetActive(false);
        SceneObject& bodyObject = car.AddChild("Body");
        body = bodyObject.Add<Rigidbody>();
        // Without gravity the body keeps its height, which the check of the line's y depends on.
        body->SetUseGravity(false);
        SceneObject& model = bodyObject.AddChild("Model");
        parts = model.Add<CarPartControl>();
        // The left wheel comes first, and the first mark follows it; the tests count on this
        // order.
        parts->BackWheels = {model.AddChild("Back left", {-0.8f, 0.4f, -1.3f}),
                             model.AddChild("Back right", {0.8f, 0.4f, -1.3f})};
        pool = bodyObject.AddChild("Pool").Add<SkidMarksPool>();
        // Set while the car is inactive, so the template is there when the pool makes its first
        // lines.
        pool->objectTemplate = Mark();
        marks = bodyObject.Add<SkidMarks>();
        marks->_skidMarksPool = pool;
        base = car.AddChild("Base").Add<PlainCar>();
        auto& view = car.AddChild("View").Add<CarViewAbility>();
        view.SetCarView(parts);
        ability = car.AddChild("Skid marks").Add<SkidMarksAbility>();
        ability->SkidMarks = marks;
        car.Add<Velmora::UnitsExtensions::GameUnit>();
        car.SetActive(true);
        Step();
    }

    // Key 1 exists because Mark builds the gradient from two colours.
    static float EndAlpha(const SkidMark& mark) { return mark._line->gradient.alphaKeys[1].alpha; }

    // As the first member it is built before the constructor body runs and destroyed after the
    // references below.
    CarServices services{Engine::Services()};
    Ref<Rigidbody> body;
    Ref<CarPartControl> parts;
    Ref<SkidMarksPool> pool;
    Ref<SkidMarks> marks;
    Ref<PlainCar> base;
    Ref<SkidMarksAbility> ability;
};

TEST_F(SkidMarksTest, LettingGoAboveTwentyFiveDrawsTwoLinesUntilTheGasComesBackThenTheyFadeIntoThePool) {
    EXPECT_EQ(pool->FreeCount(), 6) << "six made up front";
    // The gas is off from the start, so speed alone holds the marks back here.
    base->speed = 20;
    Step(5);
    EXPECT_FALSE(marks->IsEmitting()) << "too slow to skid";

    base->speed = 30;
    // The ability may hear of it a step after the marks looked.
    Step(2);
    ASSERT_TRUE(marks->IsEmitting());
    ASSERT_EQ(marks->Marks().size(), 2u);
    // Held in a reference of its own, because the list is emptied as soon as the spell ends while
    // the line is still fading.
    Ref<SkidMark> left = marks->Marks()[0];
    // Far below the 25 needed to begin: that limit only starts a spell and does not end one.
    base->speed = 12;
    Step(10);
    EXPECT_TRUE(marks->IsEmitting()) << "braking marks last while the car slows";
    // About a point a step, although the body itself has not moved; only the speed reported by the
    // ability has changed.
    ASSERT_GE(left->_line->points.size(), 10u);
    EXPECT_NEAR(left->_line->points.back().x, -0.8f, 1e-4) << "under the back wheel";
    // The height comes from the offset and not from the wheel, whose centre is at 0.4.
    EXPECT_NEAR(left->_line->points.back().y, marks->_highOffset, 1e-4);

    base->IsGasInput = true;
    Step(2);
    EXPECT_FALSE(marks->IsEmitting());
    EXPECT_TRUE(marks->Marks().empty());
    StepSeconds(0.9f);
    EXPECT_EQ(EndAlpha(*left), 1) << "it stays a second";
    StepSeconds(1);
    // About 1.9 s after the end, 0.9 of the two fading seconds are gone: 1 - 0.9 / 2 = 0.55, a
    // little less with the two steps before, so within the tolerance.
    EXPECT_NEAR(EndAlpha(*left), 0.5f, 0.05f) << "then fades over two";
    // Six less the two lines that are still fading.
    EXPECT_EQ(pool->FreeCount(), 4);
    StepSeconds(1.2f);
    EXPECT_EQ(pool->FreeCount(), 6) << "and goes back";
    EXPECT_FALSE(left->Owner().ActiveSelf());
}

TEST_F(SkidMarksTest, ADriftOfMoreThanFiveDegreesAtSpeedLeavesMarksUnlessTheBodyIsFrozen) {
    // Gas on rules out marks from letting go, so only the drift can start them.
    base->IsGasInput = true;
    base->speed = 30;
    struct Case {
        float yaw, speed;
        Freeze freeze;
        bool marks;
    };
    // The speed here is the body's own, as the ability reports 30 throughout. 354 degrees has to
    // be read as -6, and gives the same result as the case before it. The limit on speed lies
    // between 4 and 6.
    for (Case c : {Case{4, 10, Freeze::None, false}, Case{-6, 6, Freeze::None, true}, Case{354, 6, Freeze::None, true},
                   Case{6, 4, Freeze::None, false}, Case{10, 10, Freeze::All, false}}) {
        body->Owner().SetLocalEulerAngles({0, c.yaw, 0});
        body->SetConstraints(c.freeze);
        body->SetVelocity({0, 0, c.speed});
        Step();
        EXPECT_EQ(marks->IsEmitting(), c.marks) << "yaw " << c.yaw << " speed " << c.speed;
        // Straightened and stepped once, so the marks end and the next case starts with none.
        body->Owner().SetLocalEulerAngles({0, 0, 0});
        body->SetConstraints(Freeze::None);
        Step();
    }
}

TEST_F(SkidMarksTest, TheCarStandingEndsTheMarksAndThePoolGrowsWhenSpellsOverlap) {
    base->IsGasInput = true;
    // Four spells of two lines in eight steps, far less than the second a line stays before it
    // fades, so none is back in time: the pool's six run out and two more are made.
    for (int spell = 0; spell < 4; spell++) {
        marks->OnStopping(true);
        Step();
        marks->OnStopped();
        Step();
    }
    EXPECT_FALSE(marks->IsEmitting());
    EXPECT_EQ(pool->FreeCount(), 0) << "eight marks fading, two of them made anew";

    // The pool is empty, so this makes a ninth line. Handing it back twice must not list it twice,
    // or two later spells could be given the same line.
    Ref<SkidMark> extra = pool->GetObject({}, {}, marks->Owner());
    pool->PullObject(extra);
    pool->PullObject(extra);
    EXPECT_EQ(pool->FreeCount(), 1) << "taken back once";
}

TEST_F(SkidMarksTest, DecorSpinnersTurnByTheFrameOrByTheSecond) {
    SceneObject& wheel = Scenes::NewObject("Wheel");
    wheel.Add<Rotation>().rotationSpeed = 2;
    SceneObject& sign = Scenes::NewObject("Sign");
    sign.Add<Rotator>()._speed = 90;
    // Thirty steps are half a second: 2 x 30 = 60 degrees for the wheel and 90 x 0.5 = 45 for the
    // sign. With another step length only the sign would keep its pace.
    Step(30);
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 60, 0.5f) << "two degrees a frame";
    EXPECT_NEAR(sign.LocalEulerAngles().y, 45, 1) << "ninety degrees a second";
}

}  // namespace
