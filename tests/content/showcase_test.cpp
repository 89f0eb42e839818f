/*
 * Plays the showcase street by simulated touch and checks how cab, props, walker, button and money
 * respond. The fixture builds the street into the active scene and finds its ShowcaseDirector,
 * through which the tests reach the other parts. Input is reported first and takes effect when the
 * engine is stepped, so a test presses, steps and then reads the state. Where the route matters,
 * CabDriver::PlaceAt puts the cab at a distance along it, which spares the test the drive there.
 */
#include "content/showcase/showcase.h"

#include "content/showcase/cab_driver.h"
#include "content/showcase/pavement_walker.h"
#include "content/showcase/showcase_director.h"
#include "content/showcase/street_prop.h"
#include "engine/animation/animator.h"
#include "engine/audio/engine_sound.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/path/path.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace {

class ShowcaseTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::Resize(540, 960);
        Showcase::Build(Scenes::Active(), {});
        director = Scenes::FindComponent<ShowcaseDirector>().Get();
        // A fatal failure here keeps the test body from running, so the tests can use director
        // without checking it.
        ASSERT_NE(director, nullptr);
    }

    // Move and release are reported before the same step, so the UI learns in one frame that the
    // finger went elsewhere and let go. With both points equal this is a plain tap.
    void Tap(Vec2 at, Vec2 releaseAt) {
        Input::ReportPress(at);
        Step();
        Input::ReportMove(releaseAt);
        Input::ReportRelease();
        Step();
    }

    Vec2 ButtonMiddle() const { return UiSystem::Current().ScreenCenterOf(*director->mirrorButton).value(); }

    ShowcaseDirector* director = nullptr;
};

}  // namespace

TEST_F(ShowcaseTest, TheStreetHasALitFoggyWorldAPictureCameraAndFewDraws) {
    Graphics& graphics = Graphics::Current();
    EXPECT_NE(graphics.ActiveSun(), nullptr);
    EXPECT_NE(graphics.ActiveFog(), nullptr);
    ASSERT_TRUE(Camera::Main());
    EXPECT_EQ(Camera::Main().Get(), director->camera.Get());
    std::vector<Camera*> order = graphics.DrawOrder();
    ASSERT_EQ(order.size(), 2u) << "the model camera draws only through the UI";
    // The camera that draws into the director's picture has to come first, so that the picture is
    // ready before the other camera draws.
    EXPECT_EQ(order.front()->target, director->picture);
    EXPECT_EQ(director->driver->wheels.size(), 4u);

    int scenery = 0;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindComponents<MeshRenderer>())
        if (renderer->isStatic) scenery++;
    EXPECT_GT(scenery, 150);
    // Whole-number division: 151 static renderers would give 30, so at most 29 batches would pass.
    EXPECT_LT(graphics.StaticBatchCount(), scenery / 5) << "scenery is merged into few draws";
}

TEST_F(ShowcaseTest, HoldingTheFingerDrivesTheCabAlongItsRouteAndLettingGoStopsIt) {
    CabDriver& driver = *director->driver;
    SceneObject& cab = driver.Owner();
    SceneObject& eye = director->camera->Owner();
    Vec3 start = cab.Position();
    Quat wheelStart = driver.wheels[0]->LocalRotation();
    StepSeconds(1);
    EXPECT_EQ(cab.Position(), start) << "nothing moves the cab but the finger";

    Input::ReportPress({270, 700});
    StepSeconds(3);
    EXPECT_TRUE(driver.IsPedalHeld());
    EXPECT_NEAR(driver.Speed(), CabDriver::TopSpeed, 0.5f);
    EXPECT_NEAR(driver.engine->Rpm(), CabDriver::TopRpm, 200) << "the engine's note follows the speed";
    EXPECT_EQ(driver.engine->Throttle(), 1);
    EXPECT_GT(cab.Position().z - start.z, 20.f);
    // It is on its route, facing the way the route runs, with its wheels turned and the camera behind it.
    const VertexPath& route = driver.route->Vertices();
    EXPECT_LT(glm::length(cab.Position() - route.PointAtDistance(driver.Travelled())), 1e-3f);
    // A dot product above 0.999 allows the cab to be turned about 2.5 degrees from the route's
    // direction.
    EXPECT_GT(glm::dot(cab.Forward(), route.DirectionAtDistance(driver.Travelled())), 0.999f);
    // The offset is added as it stands, without the cab's rotation: the camera follows the
    // position and does not swing round in bends.
    EXPECT_NEAR(glm::length(eye.Position() - cab.Position() - director->cameraOffset), 0, 1e-3f);
    EXPECT_GT(AngleBetween(driver.wheels[0]->LocalRotation() * Axis::Up, wheelStart * Axis::Up), 1.f);
    StepSeconds(1.5f);
    EXPECT_GT(cab.Position().x - start.x, 2.5f) << "the route bends into the other lane";
    Vec3 onScreen = director->camera->WorldToScreen(cab.Position());
    EXPECT_GT(onScreen.y, ButtonMiddle().y + 60);
    EXPECT_LT(onScreen.y, 960 / 2.f);
    EXPECT_TRUE(cab.Get<MeshRenderer>()->IsVisible());

    Input::ReportRelease();
    Step();
    EXPECT_FALSE(driver.IsPedalHeld());
    float releasedAt = driver.Travelled();
    // Speed divided by deceleration is the time to a standstill from top speed; the extra 0.1
    // seconds covers rounding to whole steps.
    StepSeconds(CabDriver::TopSpeed / CabDriver::Braking + 0.1f);
    EXPECT_EQ(driver.Speed(), 0);
    EXPECT_NEAR(driver.engine->Rpm(), CabDriver::IdleRpm, 1);
    EXPECT_EQ(driver.engine->Throttle(), 0);
    float stoppedAt = driver.Travelled();
    EXPECT_GT(stoppedAt - releasedAt, 2.f) << "it brakes rather than halting on the spot";
    StepSeconds(1);
    EXPECT_EQ(driver.Travelled(), stoppedAt);
}

TEST_F(ShowcaseTest, TheCabStartsItsRouteOverAndTheKnockedPropsStandBackUp) {
    CabDriver& driver = *director->driver;
    float length = driver.route->Vertices().Length();
    StreetProp& last = *director->props.back();
    Vec3 home = last.Owner().Position();
    // Thirty units before the end, the cab still has to pass the last prop but need not drive the
    // whole route to finish a lap.
    driver.PlaceAt(length - 30);
    Input::ReportPress({270, 700});
    ASSERT_TRUE(StepUntil([&] { return driver.Laps() == 1; }, 10));
    EXPECT_LT(driver.Travelled(), 1.f);
    EXPECT_LT(glm::length(driver.Owner().Position() - driver.route->Vertices().PointAtDistance(0)), 1.f);
    Step();
    EXPECT_LT(glm::length(last.Owner().Position() - home), 0.05f) << "the prop the cab sent flying is back";
}

TEST_F(ShowcaseTest, APressOnTheButtonDoesNotDrive) {
    Input::ReportPress(ButtonMiddle());
    StepSeconds(1);
    EXPECT_FALSE(director->driver->IsPedalHeld());
    EXPECT_EQ(director->driver->Speed(), 0);
    Input::ReportRelease();
    Step();
}

TEST_F(ShowcaseTest, TheCabNudgesAPropItTouchesAndSendsItTumblingInACrash) {
    CabDriver& driver = *director->driver;
    StreetProp& cone = *director->props.front();
    auto& debris = *Scenes::FindObject("Debris")->Get<ParticleSystem>();
    // Starting just short of the first cone the cab touches it slowly; from far back it arrives fast.
    for (auto [startAt, crash] : {std::pair{19.f, false}, {8.f, true}}) {
        // Both rounds use the same cone. Its touches and crashes have to start from zero again, or
        // the wait below would end before the second contact. The driver's contact count runs on,
        // so it is compared with its value before the round.
        cone.PutBack();
        debris.Clear();
        driver.PlaceAt(startAt);
        int contacts = driver.ContactCount();
        Vec3 home = cone.Owner().Position();
        Input::ReportPress({270, 700});
        ASSERT_TRUE(StepUntil([&] { return cone.Touches() > 0; }, 4)) << "from " << startAt;
        Input::ReportRelease();
        const Contact& contact = driver.LastContact();
        EXPECT_GT(driver.ContactCount(), contacts);
        EXPECT_EQ(contact.other.Get(), &cone.Owner());
        // Compares ground positions and leaves height out, as the cab may hit the cone anywhere up
        // its side.
        EXPECT_LT(glm::length(Vec2(contact.point.x, contact.point.z) - Vec2(home.x, home.z)), 1.f);
        EXPECT_LT(contact.impulse.z, 0) << "the cab is pushed back";
        EXPECT_EQ(StreetProp::IsCrash(contact), crash)
            << "from " << startAt << ", impulse " << glm::length(contact.impulse);
        EXPECT_EQ(cone.Crashes(), crash ? 1 : 0);
        EXPECT_EQ(debris.Particles().empty(), !crash);
        float highest = 0;
        // The condition never holds, so this runs for the full 0.6 seconds and notes the highest
        // point of each step; a look at the end alone could miss the top of the flight.
        StepUntil(
            [&] {
                highest = std::max(highest, cone.Owner().Position().y);
                return false;
            },
            0.6f);
        if (crash)
            EXPECT_GT(highest, 0.8f) << "it flies";
        else
            EXPECT_LT(highest, 0.3f) << "it only slides";
        EXPECT_GT(glm::length(cone.Owner().Position() - home), 0.1f) << "from " << startAt;
        StepSeconds(2);
    }
}

TEST_F(ShowcaseTest, TheWalkerWalksAndWavesWhenTheCabIsNear) {
    auto& walker = *Scenes::FindComponent<PavementWalker>();
    Animator& animator = *walker.animator;
    Vec3 start = walker.Owner().Position();
    StepSeconds(1);
    EXPECT_FALSE(walker.IsWaving());
    EXPECT_EQ(animator.Weight("isWalking"), 1);
    EXPECT_EQ(animator.Weight("isWaving"), 0);
    EXPECT_GT(glm::length(walker.Owner().Position() - start), 0.5f);

    // Uses the walker's z as a distance along the route. That comes close enough because the route
    // runs mostly along z.
    director->driver->PlaceAt(walker.Owner().Position().z);
    StepSeconds(0.5f);
    EXPECT_TRUE(walker.IsWaving());
    EXPECT_EQ(animator.Weight("isWaving"), 1);
    EXPECT_EQ(animator.Weight("isWalking"), 0);
    Vec3 standing = walker.Owner().Position();
    // The right arm is up over the shoulder.
    SceneObject& arm = *walker.Owner().FindDescendant("Right arm");
    // Down the arm's own axis lies the hand. Hanging straight, this direction has y = -1; above
    // 0.3 the hand is well over the shoulder.
    EXPECT_GT((arm.Rotation() * -Axis::Up).y, 0.3f);
    StepSeconds(0.5f);
    EXPECT_EQ(walker.Owner().Position(), standing) << "it stands still to wave";

    director->driver->PlaceAt(0);
    StepSeconds(0.5f);
    EXPECT_FALSE(walker.IsWaving());
    EXPECT_EQ(animator.Weight("isWalking"), 1);
}

TEST_F(ShowcaseTest, TappingTheButtonMirrorsTheStreetAndOnlyATapCounts) {
    ASSERT_FALSE(director->IsMirrored());
    EXPECT_EQ(UiSystem::Current().FindVisible("MIRROR").Get(), director->mirrorButton->FindDescendant("Label").Get());
    Color green = director->mirrorFace->color;
    Tap(ButtonMiddle(), ButtonMiddle());
    EXPECT_TRUE(director->IsMirrored());
    EXPECT_NE(director->mirrorFace->color, green) << "the button shows the state";
    float widest = 0;
    StepUntil(
        [&] {
            widest = std::max(widest, director->mirrorButton->LocalScale().x);
            return false;
        },
        0.3f);
    EXPECT_GT(widest, 1.03f) << "and pops";
    StepSeconds(0.5f);
    EXPECT_NEAR(director->mirrorButton->LocalScale().x, 1, 1e-3f);
    Tap({270, 700}, {270, 700});
    EXPECT_TRUE(director->IsMirrored()) << "a tap on the street does nothing";
    // Press on the button, release on the street: the finger has left, so the state must stay as
    // it was.
    Tap(ButtonMiddle(), {270, 700});
    EXPECT_TRUE(director->IsMirrored()) << "sliding off the button lets it go";
    Tap(ButtonMiddle(), ButtonMiddle());
    EXPECT_FALSE(director->IsMirrored());
    EXPECT_EQ(director->mirrorFace->color, green);
}

TEST_F(ShowcaseTest, BillsBurstFromTheRoadAndFlyIntoTheCab) {
    ParticleSystem& bills = *director->bills;
    ASSERT_TRUE(StepUntil([&] { return !bills.Particles().empty(); }, 2));
    // Measured at the first step that has bills, before they have flown far towards the cab.
    float farthest = 0;
    for (const Particle& bill : bills.Particles())
        farthest = std::max(farthest, glm::length(bill.position - director->driver->Owner().Position()));
    EXPECT_GT(farthest, 8.f) << "they start ahead of the cab";
    EXPECT_EQ(director->Bills(), 0);
    EXPECT_TRUE(StepUntil([&] { return bills.Particles().empty(); }, 1.5f)) << "and end in it, before they would fade";
    // The total was still 0 when the bills appeared, so they are counted on arrival and not when
    // they burst.
    EXPECT_EQ(director->Bills(), bills.burst) << "every bill is counted as it reaches the cab";
    EXPECT_EQ(director->counter->Text(), std::to_string(bills.burst));
}
