#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "flow/level/game_canvas_control.h"
#include "framework/register_types.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/feedback/register_feedback_types.h"
#include "gameplay/level/check_point_in_game_view.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/level/quiet_screen_services.h"
#include "gameplay/people/game_data.h"
#include "gameplay/people/man_control.h"
#include "gameplay/people/pick_up_point_activity.h"
#include "gameplay/people/register_people_types.h"
#include "support/engine_test.h"

/// A level stripped to what its people touch: the player's car on the road, the heads-up display with its
/// passenger bar, the level builder, the check points, and points built the way the content builds them.
/// The saved level and its check point, in memory.
class MemoryLevelProgress : public Object, public ILevelProgressManager {
public:
    Velmora::DisposableActions::DisposableAction<int>& OnCurrentLevelChanged() override { return changed; }
    int CurrentLevel() const override { return level; }
    void SetCurrentLevel(int value) override { level = value; }
    int GetCheckpoint(int, bool) const override { return checkpoint; }
    void SetCheckpoint(int, bool, int value) override { checkpoint = value; }

    Velmora::DisposableActions::DisposableAction<int> changed;
    int level = 1, checkpoint = 0;
};

class PeopleTest : public EngineTest {
protected:
    using GameUnit = Velmora::UnitsExtensions::GameUnit;
    using PathFollowerAbility = Gameplay::Player::PathFollowerAbility;

    PeopleTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayPeople::RegisterTypes();
        GameplayFeedback::RegisterTypes();
        PathFollowerAbility::_slowDown = PathFollowerAbility::_fullStop = false;
        engine.Services().BindInstance(progress);
        level_test::BindScreenServices(engine.Services(), false);

        level = Scenes::NewObject("Level").Add<LevelManager>();
        checkPoints = Scenes::NewObject("CheckPoints").Add<CheckPointManager>();
        canvas = Scenes::NewObject("Hud").Add<GameCanvasControl>();
        bar = canvas->Owner().AddChild("Bar").Add<ProgressBarControl>();
        canvas->progressBar = bar;

        SceneObject& carObject = Scenes::NewObject("Car");
        carObject.SetActive(false);
        carObject.SetTag("Car");
        car = carObject.Add<GameUnit>();
        carCollider = carObject.Add<Collider>();
        follower = carObject.AddChild("Driving").Add<PathFollowerAbility>();
        follower->currencyConfigId = "cash";
        auto& view = carObject.AddChild("View").Add<CarViewAbility>();
        auto& parts = carObject.AddChild("Model").Add<Gameplay::Player::CarPartControl>();
        parts.CarOutPointleft = parts.Owner().AddChild("LeftDoor", {-1.2f, 0, 0});
        parts.CarOutPointRight = parts.Owner().AddChild("RightDoor", {1.2f, 0, 0});
        view.defaultCarPartControl = parts;
        carObject.SetActive(true);
        Step();
        // The level builder has no level table here, and says so as it starts.
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("The level table needs more than 20 rows")));
    }

    /// A passenger template: a figure with an animator, the thanks panel with its text, and a money burst.
    static Template PassengerTemplate() {
        return Template("Passenger", [](SceneObject& root) {
            auto& man = root.Add<ManControl>();
            man.animator = root.Add<Animator>();
            man.appreciationPanel = root.AddChild("Thanks", {0, 2, 0});
            man.appreciationText = man.appreciationPanel->Add<Label>();
            man.appreciationPanel->SetActive(false);
            man.hatePanel = root.AddChild("Hate", {0, 2, 0});
            man.hatePanel->SetActive(false);
            man.MoneyParticle = Template("Money", [](SceneObject&) {});
        });
    }

    /// A point as the content builds one: a marker with its zone, the road marking, the three zones, the standing
    /// spot, and for a drop-off the red marker, the drop-off spot and a check point banner.
    PickUpPointActivity& Point(bool pickUp, Vec3 at = {0, 0, 40}) {
        SceneObject& point = Scenes::NewObject(pickUp ? "PickUp" : "DropOff");
        point.SetActive(false);
        point.SetPosition(at);
        auto& activity = point.Add<PickUpPointActivity>();
        activity.isPickUpPoint = pickUp;
        activity.PickUpIndicator = point.AddChild("PickUpIndicator");
        activity.PickUpIndicator->AddChild("Pin", {0, 3, 0})
            .Add<MeshRenderer>(std::make_shared<Mesh>(MeshKit::Box(Vec3(1), Colors::White)), nullptr);
        activity.PointBase = point.AddChild("PointBase");
        point.AddChild("SlowDown", {0, 0, -7});
        point.AddChild("Stop", {0, 0, 0.4f});
        activity.ManStandingPoint = point.AddChild("Standing", {-3, 0, -1.5f});
        if (pickUp) {
            activity.Man = PassengerTemplate();
        } else {
            activity._redIndicator = point.AddChild("RedIndicator");
            activity.dropOffPosition = point.AddChild("DropOffPosition", {-4, 0, 3});
            point.AddChild("Checkpoint").Add<CheckPointInGameView>();
        }
        point.SetActive(true);
        return activity;
    }

    /// A passenger already riding in the car, as the point's wave and the boarding leave it.
    ManControl& Rider(const std::string& name) {
        SceneObject& object = Instantiate(PassengerTemplate());
        object.SetName(name);
        auto& man = *object.Get<ManControl>();
        man.InitializeInCar(*car);
        follower->AddPassenger(&man);
        return man;
    }

    /// Whether the car has been let go since `HoldCar`: letting it run clears the class-wide stop flags.
    static void HoldCar() { PathFollowerAbility::_fullStop = true; }
    static bool CarLetGo() { return !PathFollowerAbility::_fullStop; }

    CarServices carServices{Engine::Services()};
    std::shared_ptr<MemoryLevelProgress> progress = std::make_shared<MemoryLevelProgress>();
    Ref<LevelManager> level;
    Ref<CheckPointManager> checkPoints;
    Ref<GameCanvasControl> canvas;
    Ref<ProgressBarControl> bar;
    Ref<GameUnit> car;
    Ref<Collider> carCollider;
    Ref<PathFollowerAbility> follower;
};
