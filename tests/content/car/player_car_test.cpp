/*
 * Builds the player's car from its content prefab and drives it on a laid route with real physics,
 * checking its structure, its swing in bends, a crash with revival, and its look on screen. The
 * fixture registers the gameplay types, then creates the surroundings that stand in for the level:
 * route, canvas input, progress, wallet and configs. Tests lay ground where physics needs it,
 * spawn the car, set the canvas flags as a player's finger would, and step the engine. The picture
 * test reuses the same fixture through an offscreen window and reads pixels and projected points.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <filesystem>

#include "content/car/player_car.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/road_pieces.h"
#include "content/render_test_window.h"
#include "engine/core/screen.h"
#include "engine/path/bezier_path.h"
#include "engine/path/vertex_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/six_axis_joint.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "framework/register_types.h"
#include "gameplay/car/camera_follow.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_on_level.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/drift_ability.h"
#include "gameplay/car/main_car_setter_ability.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/car/smoke_emitter_ability.h"
#include "gameplay/police/register_police_types.h"
#include "gameplay/risky_moment/register_risky_moment_types.h"
#include "gameplay/skid_marks/register_skid_marks_types.h"
#include "support/engine_test.h"

using namespace Gameplay::Player;

namespace {

// The left lane of a two-lane road: the game drives on the left.
constexpr float Lane = -kit::RoadSizes::LaneWidth / 2;

class PlayerCarTest : public EngineTest {
protected:
    PlayerCarTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayPolice::RegisterTypes();
        GameplayRiskyMoment::RegisterTypes();
        GameplaySkidMarks::RegisterTypes();
        // Made here and not at its declaration, so that it comes after the type registrations
        // above.
        surroundings = std::make_unique<CarSurroundings>();
    }

    /// The road's solid ground, untagged, as the level lays it.
    void LayGround(float length) {
        // The box is 1 high with its centre at -0.5, so its top lies at height 0, level with the
        // route.
        auto& ground = Scenes::NewObject("Ground").AddChild("Bed", {0, -0.5f, length / 2}).Add<Collider>();
        // Reaches 20 beyond both ends: a length of 200 covers z from -20 to 220, so the car does
        // not start or stop on an edge.
        ground.SetSize({40, 1, length + 40});
    }

    /// The level is laid and started first, then the car, as the game scene does.
    SceneObject& SpawnCar(std::vector<Vec3> route) {
        surroundings->LayRoute(std::move(route), 2);
        Step();
        SceneObject& car = Instantiate(content::car::PlayerCar());
        // Gives the car its first frame, so that callers find it started.
        Step();
        return car;
    }

    template <class T>
    T& Ability(SceneObject& car) {
        // Dereferences without a check, so ask only for abilities that the prefab carries on
        // itself or on a child.
        return *car.GetInChildren<T>();
    }

    std::unique_ptr<CarSurroundings> surroundings;
};

TEST_F(PlayerCarTest, IsBuiltAsTheDrivingExpectsIt) {
    SceneObject& car = SpawnCar(std::vector<Vec3>({{Lane, 0, 0}, {Lane, 0, 60}}));
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(car.Children().empty());
    SceneObject& body = *car.Children().front();
    EXPECT_TRUE(body.Get<DriftAbility>()) << "the first child is the swaying body";
    EXPECT_TRUE(body.Get<Rigidbody>());
    EXPECT_TRUE(body.Get<SixAxisJoint>());
    EXPECT_FALSE(car.Get<Dunmarrow::UnitFramework::IAbilityBase>()) << "no ability on the root";
    EXPECT_EQ(car.Tag(), "Car");

    auto& death = Ability<DeathAbility>(car);
    std::vector<const void*> listed;
    // dynamic_cast to const void* yields the start of the whole object. The list holds interface
    // references, whose addresses can differ from those of the concrete abilities, so plain
    // pointers could not be compared.
    for (auto& each : death.abilitiesToDeactivate) listed.push_back(dynamic_cast<const void*>(each.Get()));
    auto has = [&](auto& ability) {
        return std::ranges::find(listed, dynamic_cast<const void*>(&ability)) != listed.end();
    };
    EXPECT_TRUE(has(Ability<DriftAbility>(car)));
    EXPECT_TRUE(has(Ability<SmokeEmitterAbility>(car)));
    EXPECT_TRUE(has(Ability<RigidbodyPathMoveAbility>(car)));
    EXPECT_FALSE(has(Ability<PathFollowerAbility>(car))) << "or a crash would not end the level";

    // The selected skin is the starter cab, dressed on the swaying body with steerable front wheels.
    Ref<CarPartControl> cab = Ability<CarViewAbility>(car).CarView();
    ASSERT_TRUE(cab);
    EXPECT_TRUE(cab->Owner().GetInParent<DriftAbility>());
    ASSERT_EQ(cab->FrontWheels.size(), 2u);
    for (auto& pivot : cab->FrontWheels) EXPECT_EQ(pivot->Name(), "FrontWheel");
    // Counts the filled slots only; an empty reference in the list is not taken for a wheel.
    EXPECT_EQ(int(std::ranges::count_if(cab->BackWheels, [](auto& wheel) { return bool(wheel); })), 2);

    // The garage changes the skin: the old model goes, the new one is the car view.
    Ability<MainCarSetterAbility>(car).ChangeCar();
    Step();
    EXPECT_FALSE(cab) << "the previous model is destroyed";
    ASSERT_TRUE(Ability<CarViewAbility>(car).CarView());
    // Exactly one model may remain, or the old skin would be drawn inside the new one.
    EXPECT_EQ(body.GetAllInChildren<CarPartControl>().size(), 1u);

    const CarConfig car0;
    EXPECT_GT(car0.MaxSpeed, 31.6f);
    EXPECT_GT(car0.MinSpeed, 0);
    EXPECT_LE(car0.MinSpeed, 2);
    const Curve& stop = Ability<PathFollowerAbility>(car)._stopCurve;
    for (float t = 0; t <= 1; t += 0.05f) EXPECT_GT(stop.Evaluate(t), 0.f) << "at " << t;
    // Compares addresses: the ability must use the very config object of the surroundings, not an
    // equal copy.
    EXPECT_EQ(Ability<PathFollowerAbility>(car).currencyConfig, &surroundings->configs->cash);
}

TEST_F(PlayerCarTest, TheLivingCarTouchesNothingAndItsBodySwingsOutInFastBends) {
    LayGround(400);
    // A straight, a fast bend across two lanes and back, and a long straight to settle on.
    SceneObject& car =
        SpawnCar(std::vector<Vec3>({{Lane, 0, 0}, {Lane, 0, 80}, {8, 0, 110}, {Lane, 0, 140}, {Lane, 0, 380}}));
    // The car needs both flags to drive: the game has started and the finger is down.
    surroundings->canvas->gameStarted = true;
    surroundings->canvas->pointerDown = true;
    SceneObject& body = *car.Children().front();
    auto& follower = Ability<PathFollowerAbility>(car);
    auto& mover = Ability<RigidbodyPathMoveAbility>(car);
    // The body's yaw relative to the car's root, without its sign, so that a swing to either side
    // counts alike.
    auto swing = [&] { return std::abs(DriftAbility::CenteringAngles(body.LocalEulerAngles()).y); };

    float widest = 0, bodySpeedAtTop = 0;
    while (mover.DistanceTravelled() < 190) {
        Step();
        // The bend begins at 80, and its two legs of a little over 30 each end somewhat past 140,
        // so this window holds all of it.
        if (mover.DistanceTravelled() > 80 && mover.DistanceTravelled() < 150) widest = std::max(widest, swing());
        // Taken only in frames at exactly 35. If the car never got there, the value would stay 0
        // and the check below would fail.
        if (follower.speed == 35) bodySpeedAtTop = glm::length(body.Get<Rigidbody>()->Velocity());
    }
    EXPECT_GT(widest, 5) << "the body swings out in the bend";
    EXPECT_LT(widest, 26) << "within its joint";
    EXPECT_NEAR(bodySpeedAtTop, 35, 5) << "the body has about the car's speed";
    // At a speed of 35 two seconds carry the car from 190 to about 260, still on the straight that
    // runs on to z 380.
    StepSeconds(2);
    EXPECT_LT(swing(), 1.5f) << "and settles on the straight";
    Ref<CarPartControl> model = Ability<CarViewAbility>(car).CarView();
    // Quat takes w first, so this is the rotation of a wheel that has not turned.
    EXPECT_NE(model->BackWheels[0]->LocalRotation(), Quat(1, 0, 0, 0)) << "the wheels turn";
    // The car rides over the ground collider all the way, which must not be counted as a
    // collision.
    EXPECT_EQ(Ability<CarCollisionAbility>(car).CountHit(), 0) << "the road is not a hit";
    EXPECT_FALSE(Ability<DeathAbility>(car).IsDeath);
}

TEST_F(PlayerCarTest, AWreckTumblesAndTheReviveSetsItBackOnItsRoute) {
    LayGround(200);
    SceneObject& car = SpawnCar(std::vector<Vec3>({{Lane, 0, 0}, {Lane, 0, 150}}));
    surroundings->canvas->gameStarted = true;
    surroundings->canvas->pointerDown = true;
    // Gets the car moving, so that there is a travelled distance to keep and a place to come back
    // to.
    StepSeconds(1.5f);
    auto& mover = Ability<RigidbodyPathMoveAbility>(car);
    const float travelled = mover.DistanceTravelled();
    const Vec3 onRoute = car.Position();

    // The train has a tag and a position but no collider; the crash comes from the contact that is
    // handed to the detector by hand. That fixes its point and impulse, which a simulated hit
    // would not.
    SceneObject& train = Scenes::NewObject("Train");
    train.SetPosition(onRoute + Vec3(4, 0, 0));
    train.SetTag("EnemyTrain");
    Contact contact;
    contact.other = train;
    contact.point = onRoute + Vec3(1, 0.6f, 0);
    contact.impulse = {5000, 0, 0};
    car.Get<CollisionDetector>()->OnContactEnter(contact);
    auto& death = Ability<DeathAbility>(car);
    // Stops here on failure, since the rest of the test is about a wreck.
    ASSERT_TRUE(death.IsDeath);
    EXPECT_TRUE(surroundings->canvas->gameOver) << "the screens hear of the crash";
    StepSeconds(1);
    EXPECT_GT(glm::distance(car.Position(), onRoute), 1) << "the wreck is thrown off the road";
    // Compared exactly, because not even a small advance along the route is allowed while physics
    // throws the wreck about.
    EXPECT_EQ(mover.DistanceTravelled(), travelled) << "a wreck does not drive on";

    death.Resurrect();
    // Checked before another frame is stepped, so Resurrect itself has to put the car back.
    EXPECT_NEAR(glm::distance(car.Position(), onRoute), 0, 0.01f) << "back where it crashed";
    // The living car is moved along its route and not by forces; left dynamic, it would go on
    // tumbling.
    EXPECT_TRUE(car.Get<Rigidbody>()->IsKinematic());
    // The swaying body is a separate rigidbody and gets two frames to return to its base.
    Step(2);
    SceneObject& body = *car.Children().front();
    EXPECT_LT(glm::length(body.LocalPosition()), 0.05f) << "the body is set back on its base";
    StepSeconds(1);
    // The finger is still down from the start of the test, so the car needs no new input to go on.
    EXPECT_GT(mover.DistanceTravelled(), travelled) << "and the revived car drives on";
}

/// Pictures of the car from the game's camera, on a short road of the kit.
class PlayerCarPictureTest : public OffscreenDrawing<PlayerCarTest> {};

TEST_F(PlayerCarPictureTest, TheCabSitsLowOnTheRoadAsTheBrightestThing) {
    // A portrait screen; the limits further down are fractions of its height of 960.
    Screen::Resize(540, 960);
    SceneObject& sun = Scenes::NewObject("Sun");
    sun.SetLocalEulerAngles({55, 120, 0});
    sun.Add<Sun>();
    Scenes::NewObject("Fog").Add<Fog>().start = 60;
    SceneObject& world = Scenes::NewObject("World");
    // The plane is 0.2 thick and centred at -0.45, so its top is at -0.35, below the road, and the
    // two surfaces do not flicker through each other.
    world
        .Add<MeshRenderer>(Share(MeshKit::Box({400, 0.2f, 400}, kit::palette::Pavement.Darker(0.05f))),
                           kit::materials::Plain(), true)
        .Owner()
        .SetPosition({0, -0.45f, 100});
    // Pieces 40 long stand 40 apart, at -20, 20, 60 and 100, so they join without a gap. Only the
    // second is given a zebraAt of 20.
    for (int i = 0; i < 4; i++) {
        kit::RoadPiece piece = kit::RoadPieces::Straight(world, "Road", {.length = 40, .zebraAt = i == 1 ? 20.f : -1});
        piece.root->SetPosition({0, 0, -20 + 40.f * i});
    }
    LayGround(200);
    // The game camera carries the mirror before the level starts, which flips it for a right-driving city; this is a
    // left-driving one, so the picture starts unmirrored.
    surroundings->progress->level = 13;
    SceneObject& eye = Scenes::NewObject("Main Camera");
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 48;
    camera.farClip = 130;
    camera.clearColor = kit::palette::Sky;
    auto& mirror = eye.Add<MirrorFlipCamera>();
    SceneObject& car = SpawnCar(std::vector<Vec3>({{Lane, 0, 0}, {Lane, 0, 150}}));
    // Placed before the follower is added: 21 above and 17 behind the car, looking at a point 7
    // ahead of it.
    eye.SetPosition(car.Position() + Vec3(0, 21, -17));
    eye.LookAt(car.Position() + Vec3(0, 0, 7));
    // As a scene would build it: the car is known before the camera starts following it.
    auto& follow = eye.Add<CameraFollow>();
    follow.Player = car;
    // Add enabled the follower while it had no Player. Switching it off and on runs its enabling
    // once more, now with the car known.
    follow.SetEnabled(false);
    follow.SetEnabled(true);

    surroundings->canvas->gameStarted = true;
    surroundings->canvas->pointerDown = true;
    StepSeconds(1.2f);
    Image image = graphics.Capture();
    graphics.Shot(std::filesystem::temp_directory_path() / "fareloop-player-car.png");

    const Vec3 onScreen = camera.WorldToScreen(car.Position() + Vec3(0, 1, 0));
    EXPECT_GT(onScreen.y, 960 / 6.f) << "the car sits in the lower third of the picture";
    EXPECT_LT(onScreen.y, 960 / 2.f);
    // A point 1.5 ahead of the car's origin and 0.8 up, which lies on the bonnet.
    const Vec3 onBonnet = camera.WorldToScreen(car.Position() + Vec3(0, 0.8f, 1.5f));
    // Screen points count y from the bottom and image rows from the top, so y is turned over: 200
    // becomes row 759 in a picture 960 high.
    const Color onCab = image.Pixel(int(onBonnet.x), image.height - 1 - int(onBonnet.y));
    // Yellow is strong in red and weak in blue, so the gap between the two tells it from grey road
    // or pavement under changing light.
    EXPECT_GT(onCab.r, onCab.b + 0.4f) << "the cab reads yellow";

    // Letting go brakes with the rear lights on.
    surroundings->canvas->pointerDown = false;
    // Six frames are a tenth of a second, time for the car to notice the released pointer.
    Step(6);
    Ref<CarPartControl> model = Ability<CarViewAbility>(car).CarView();
    EXPECT_TRUE(model->LeftLight->ActiveSelf() && model->RightLight->ActiveSelf());
    graphics.Shot(std::filesystem::temp_directory_path() / "fareloop-player-car-braking.png");

    // A fare rises over the car as cash, while it stands at a drop-off.
    PathFollowerAbility::_fullStop = true;
    surroundings->canvas->TotalNumberOfPeopleThisLevel = 2;
    Ability<PathFollowerAbility>(car).GiveMoney(false, nullptr);
    StepSeconds(0.6f);
    graphics.Shot(std::filesystem::temp_directory_path() / "fareloop-player-car-fare.png");
    // The fare must reach the wallet as well as the picture.
    EXPECT_GT(surroundings->wallet->total, 0);
    PathFollowerAbility::_fullStop = false;

    // A right-driving city sees the same road in a mirror: the cab then drives in the right-hand lane.
    mirror.SetFlipHorizontal(true);
    Step();
    graphics.Shot(std::filesystem::temp_directory_path() / "fareloop-player-car-mirrored.png");
    // The route runs at a negative x, so unmirrored the middle of the road would be to the cab's
    // right. Finding it at a smaller screen x shows that the projection is flipped along with the
    // picture.
    const Vec3 roadMiddle = camera.WorldToScreen({0, 0, car.Position().z});
    EXPECT_LT(roadMiddle.x, camera.WorldToScreen(car.Position()).x) << "the middle of the road is on the cab's left";
}

}  // namespace
