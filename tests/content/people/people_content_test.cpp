// The people's content: the point templates the segments place, the passenger, the passenger bar. The pictures go
// to the temporary folder, to be looked at; they need OpenGL ES 3 and are skipped without it.
#include <fmt/format.h>

#include <filesystem>

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/road_pieces.h"
#include "content/kit/street_furniture.h"
#include "content/kit/walk_up.h"
#include "content/people/indicators.h"
#include "content/people/passenger.h"
#include "content/people/passenger_bar.h"
#include "content/people/pick_up_point.h"
#include "content/render_test_window.h"
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/register_types.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/feedback/indicator.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/feedback/register_feedback_types.h"
#include "gameplay/feedback/target.h"
#include "gameplay/people/man_control.h"
#include "gameplay/people/pick_up_point_activity.h"
#include "gameplay/people/register_people_types.h"
#include "support/engine_test.h"

namespace {

using people::PointKind;
namespace Layout = people::PointLayout;

// Builds the people's content in a bare scene and checks what the gameplay code will read from it,
// then draws some of it in a street. The plain fixture registers the framework's and gameplay's
// types and makes points on demand; the picture fixture wraps it in offscreen drawing, so both
// share that registration. A picture test lays the street, places a cab, aims the camera at the
// cab's position, lets time pass so that animations settle, and then shoots. The shot goes to a
// file for people to look at, while the checks use the image in memory, the camera's projection or
// the objects themselves.
class PeopleContentTest : public EngineTest {
protected:
    // Registration sits in the constructor because that runs before any SetUp, including the
    // derived fixture's, which already adds objects to the scene.
    PeopleContentTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayPeople::RegisterTypes();
        GameplayFeedback::RegisterTypes();
    }

    // Each call makes a segment of its own and leaves the earlier ones in the scene. A test that
    // builds several points must therefore search below the point it was given, not the whole
    // scene.
    PickUpPointActivity& Built(PointKind kind) {
        SceneObject& segment = Scenes::NewObject("Segment");
        return people::PickUpPoint(segment, "Point", kind, {-1.7f, 0, 40});
    }
};

TEST_F(PeopleContentTest, EveryPointMeetsTheCarWithItsIndicatorWavingSlowDownAndStopInThatOrder) {
    for (PointKind kind : {PointKind::ArmedPickUp, PointKind::UnarmedPickUp, PointKind::DropOff}) {
        PickUpPointActivity& point = Built(kind);
        point.EnableCheckpointVisual();
        SCOPED_TRACE(int(kind));
        std::vector<std::pair<std::string, float>> zones;
        // Hidden colliders are gathered too, so that a marker which is off now but shown later is
        // still held to being a tagged trigger. Only the active ones take part in the order.
        for (auto& collider : point.Owner().GetAllInChildren<Collider>(Inactive::Include)) {
            ASSERT_TRUE(collider->IsTrigger());
            const std::string& tag = collider->Owner().Tag();
            ASSERT_FALSE(tag.empty()) << collider->Owner().Name() << " would stop the car";
            // A drop-off's two markers share a place; only the shown one counts.
            if (collider->Owner().ActiveInHierarchy()) zones.emplace_back(tag, collider->Owner().Position().z);
        }
        // The children come in the order they were built, so they are sorted by z, the way the car
        // drives: the smallest z is met first. std::sort promises nothing about equal places,
        // which is one more reason to leave a hidden marker out.
        std::sort(zones.begin(), zones.end(), [](auto& a, auto& b) { return a.second < b.second; });
        std::vector<std::string> order;
        for (auto& [tag, z] : zones) order.push_back(tag);
        // ElementsAre wants exactly these four, so a missing zone, a doubled one or an extra
        // active one fails as surely as a wrong order.
        EXPECT_THAT(order, testing::ElementsAre("PickUpIndicator", "Waving", "SlowDown", "Stop"));
        // The stop line lies just past the marking, so the car stops on it.
        EXPECT_GT(point._stop->Position().z, point.PointBase->Position().z);
        // The kinds differ like this: an armed pick-up has a man, an unarmed one is a pick-up
        // point without a man, and a drop-off is no pick-up point but has a place to get out at
        // and an in-game checkpoint.
        EXPECT_EQ(bool(point.Man), kind == PointKind::ArmedPickUp);
        EXPECT_EQ(point.isPickUpPoint, kind != PointKind::DropOff);
        EXPECT_EQ(bool(point.dropOffPosition), kind == PointKind::DropOff);
        EXPECT_EQ(bool(point._checkPointInGame), kind == PointKind::DropOff);
        // People wait and get out on the pavement, beyond the kerb on the left.
        const float kerb = -1.7f - kit::RoadSizes::LaneWidth / 2 - kit::RoadSizes::KerbWidth;
        // Left is negative x, so "less than" means farther from the road. The kerb's outer edge is
        // half a lane and a kerb's width to the left of the point's own x of -1.7.
        EXPECT_LT(point.ManStandingPoint->Position().x, kerb);
        // Pick-ups have no such place, as checked above, so it is looked into only where it
        // exists.
        if (point.dropOffPosition) EXPECT_LT(point.dropOffPosition->Position().x, kerb);
    }
}

TEST_F(PeopleContentTest, APassengerHasTwentyTwoBodiesItsPanelsAndAZoneTheCabBoardsItBy) {
    // The template itself is read here; no passenger is put into the scene.
    const SceneObject& passenger = people::Passenger().Inspect();
    auto man = passenger.Get<ManControl>();
    ASSERT_TRUE(man);
    EXPECT_EQ(man->PeopleMeshes.size(), 22u);
    EXPECT_TRUE(man->BusinessMesh);
    EXPECT_TRUE(man->MoneyParticle);
    EXPECT_TRUE(man->animator);
    EXPECT_TRUE(man->appreciationText);
    // Both panels must start hidden in the template, since instances are made from it and would
    // otherwise appear with a panel already open.
    EXPECT_FALSE(man->appreciationPanel->ActiveSelf());
    EXPECT_FALSE(man->hatePanel->ActiveSelf());
    EXPECT_EQ(passenger.Tag(), "Man");
    EXPECT_TRUE(passenger.Get<Collider>()->IsTrigger());
    EXPECT_FLOAT_EQ(man->yElevation, kit::RoadSizes::PavementHeight);
}

TEST_F(PeopleContentTest, ThePassengerBarHasABarForEachCountOfPassengersWithThatManySlots) {
    SceneObject& hud = Scenes::NewObject("Hud");
    hud.Add<RectTransform>();
    hud.Add<Canvas>();
    ProgressBarControl& bar = people::PassengerBar(hud);
    ASSERT_EQ(int(bar.Bars.size()), people::MaxPassengerSlots);
    // The bar at index k serves k + 1 passengers, so index 0 has one slot and index 3 has four.
    // All of them start hidden.
    for (int k = 0; k < people::MaxPassengerSlots; k++) {
        EXPECT_EQ(bar.Bars[k]->ChildCount(), k + 1);
        EXPECT_FALSE(bar.Bars[k]->ActiveSelf());
    }
    EXPECT_TRUE(bar.pickUpSprite && bar.dropOffSprite);
}

class PeoplePictureTest : public OffscreenDrawing<PeopleContentTest> {
protected:
    void SetUp() override {
        OffscreenDrawing::SetUp();
        // A skip in the base's SetUp returns only from that function, so it has to be asked for
        // here before anything is built for a device that is not there. The test's body is then
        // not run either.
        if (IsSkipped()) return;
        Screen::Resize(540, 960);
        SceneObject& sun = Scenes::NewObject("Sun");
        sun.SetLocalEulerAngles({55, 120, 0});
        sun.Add<Sun>();
        Scenes::NewObject("Fog").Add<Fog>().start = 70;
        SceneObject& ground = Scenes::NewObject("Ground");
        ground.Add<MeshRenderer>(std::make_shared<Mesh>(MeshKit::Box({600, 0.2f, 600}, kit::palette::Pavement)),
                                 kit::materials::Plain(), true);
        // The slab is 0.2 thick about its centre, so its top lies at -0.45 + 0.1 = -0.35, below
        // the level the street is laid at, and the two do not flicker through one another.
        ground.SetPosition({0, -0.45f, 0});
    }

    /// A straight of the first city with walk-ups and trees, and the cab driving up it.
    SceneObject& Street() {
        using namespace kit;
        SceneObject& street = Scenes::NewObject("Street");
        RoadPieces::Straight(street, "Road", {.length = 120, .zebraAt = 70});
        const float kerb = RoadSizes::LaneWidth + RoadSizes::KerbWidth, back = kerb + RoadSizes::PavementWidth;
        int style = 0;
        // The left side is laid first, then the right. Houses 9 wide stand every 9.5, from z 6 to
        // 110.5, which makes twelve a side. The style runs on across both sides, so heights repeat
        // as 3, 4, 5 floors, and the right side starts at style 12 with three floors again.
        for (float side : {-1.f, 1.f}) {
            for (float z = 6; z < 116; z += 9.5f, style++)
                BuildWalkUp(street, "Walk-up", {.width = 9, .depth = 11, .floors = 3 + style % 3, .style = style},
                            {side * back, RoadSizes::PavementHeight, z}, side > 0 ? 90.f : -90.f);
            // Trees stand 1.2 m beyond the kerb's outer edge, in front of the houses. Their z also
            // goes in as a whole number, so the two trees facing each other across the road get
            // the same one.
            for (float z : {14.f, 30.f, 52.f, 78.f})
                StreetFurniture::Tree(street, {side * (kerb + 1.2f), RoadSizes::PavementHeight, z}, int(z));
        }
        return street;
    }

    // The camera is placed once from the position given and does not follow the cab. It looks down
    // 13 m over a run of 23 m, about 29 degrees. It is returned so that tests can project world
    // points with the very view that was drawn.
    Camera& DriversCamera(Vec3 cab) {
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition(cab + Vec3(0, 13, -11));
        eye.LookAt(cab + Vec3(0, 0, 12));
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = 48;
        camera.farClip = 260;
        camera.clearColor = kit::palette::Sky;
        return camera;
    }

    Image Shoot(std::string_view name) {
        // One more frame runs before the picture, so changes made just before the call are in it.
        Step();
        Image image = graphics.Capture();
        // The name holds nothing that differs between runs, so a later run writes to the same
        // path.
        graphics.Shot(std::filesystem::temp_directory_path() / fmt::format("fareloop-people-{}.png", name));
        return image;
    }
};

TEST_F(PeoplePictureTest, APassengerWaitsOnThePavementBesideItsMarker) {
    SceneObject& street = Street();
    PickUpPointActivity& point = people::PickUpPoint(street, "PickUp", PointKind::ArmedPickUp, {-1.7f, 0, 40});
    point.EnableCheckpointVisual();
    point.AssignMan();
    // The picture is pointless without someone waiting, so the test stops here if nobody was
    // assigned.
    ASSERT_EQ(point.Mans().size(), 1u);
    // A rider who has just been dropped off, thanking the driver.
    SceneObject& thanked = Instantiate(people::Passenger(), {.position = Vec3(-5.6f, 0.335f, 45)});
    auto thanks = thanked.Get<ManControl>();
    thanked.SetEulerAngles({0, 150, 0});
    // A frame passes before the panel is filled by hand, so whatever the new passenger does on its
    // first frame cannot undo it.
    Step();
    thanks->appreciationText->SetText("Nice Driving <size=5.5><sprite=3>");
    thanks->appreciationPanel->SetLocalScale(1.5f);
    thanks->appreciationPanel->SetActive(true);
    // This sets the rotation in the world, not relative to the passenger, who is turned by 150
    // degrees. The text thus faces back along the road, tilted by 28 degrees to lie nearly square
    // to the camera's 29.
    thanks->appreciationPanel->Find("Canvas")->SetRotation(Quat(glm::radians(Vec3(28, 0, 0))));

    kit::CarModel cab = kit::BuildCar(street, "Cab", kit::Cars::Cab(), {-1.7f, 0, 24});
    Camera& camera = DriversCamera(cab.root->Position());
    StepSeconds(1);
    point.activateManWeaving(true);
    // Waving has half a second to get under way before the picture is taken.
    StepSeconds(0.5f);
    Image image = Shoot("pick-up");

    Vec3 pin = camera.WorldToScreen(point.PickUpIndicator->Find("Pin")->Position() + Vec3(0, 1.6f, 0));
    // Screen points count up from the bottom and image rows down from the top: in this picture 960
    // high, a screen y of 600 is row 359.
    Color onPin = image.Pixel(int(pin.x), image.height - 1 - int(pin.y));
    EXPECT_GT(onPin.r, 0.8f) << "the marker is cab yellow";
    EXPECT_LT(onPin.b, 0.4f) << "the marker is cab yellow";
}

TEST_F(PeoplePictureTest, ThePassengerBarShowsWhoIsPickedUpAndDelivered) {
    SceneObject& street = Street();
    kit::CarModel cab = kit::BuildCar(street, "Cab", kit::Cars::Cab(), {-1.7f, 0, 24});
    DriversCamera(cab.root->Position());
    SceneObject& hud = Scenes::NewObject("Hud");
    hud.Add<RectTransform>();
    hud.Add<Canvas>();
    ProgressBarControl& bar = people::PassengerBar(hud);
    bar.Initialize(4);
    bar.AppearProgressPanel();
    bar.ColorBar(true);
    bar.ColorBar(false);
    bar.ColorBar(false);
    // Half a second lets the panel finish sliding in; the check below expects it at rest at its
    // YPosition.
    StepSeconds(0.5f);
    Shoot("bar");
    EXPECT_NEAR(bar.Owner().Get<RectTransform>()->AnchoredPosition().y, bar.YPosition, 1e-3f);
}

TEST_F(PeoplePictureTest, AnEmojiBoxPopsOverATargetOnScreenAndAnArrowPointsAtOneOffIt) {
    SceneObject& street = Street();
    kit::CarModel cab = kit::BuildCar(street, "Cab", kit::Cars::Cab(), {-1.7f, 0, 24});
    kit::CarModel near = kit::BuildCar(street, "Near", kit::Cars::Saloon(), {1.7f, 0, 46});
    near.root->SetLocalEulerAngles({0, 180, 0});
    SceneObject& away = Scenes::NewObject("Away");
    // Far to the side at about the cab's distance, this lies well outside the narrow upright
    // picture, so its indicator has to be an arrow.
    away.SetPosition({40, 0, 30});
    Camera& camera = DriversCamera(cab.root->Position());
    SceneObject& hud = Scenes::NewObject("Hud");
    hud.Add<RectTransform>();
    hud.Add<Canvas>();
    people::Indicators(hud);
    // The indicators get a frame of their own before any target asks for one.
    Step();
    near.root->Add<Target>().ShowEmoji(EmojiType::Negative);
    auto& offScreen = away.Add<Target>();
    offScreen.ShowEmoji(EmojiType::Positive);
    StepSeconds(0.5f);
    Shoot("indicators");
    ASSERT_TRUE(offScreen.indicator);
    EXPECT_EQ(offScreen.indicator->Type(), IndicatorType::Arrow);
    Ref<Indicator> box = near.root->Get<Target>()->indicator;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Type(), IndicatorType::Box);
    // The box sits over the car it points out.
    Vec2 over = Vec2(camera.WorldToScreen(near.root->Position()));
    // The indicator's middle must be within 20 pixels of where the camera projects the car, in a
    // picture of 540 by 960.
    EXPECT_LT(glm::length(UiSystem::Current().ScreenCenterOf(box->Owner()).value() - over), 20);
}

}  // namespace
