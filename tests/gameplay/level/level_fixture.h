#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/device/device.h"
#include "engine/path/path.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/register_level_flow_types.h"
#include "framework/register_types.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_surroundings.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/generate_line.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/level/main_segment_control.h"
#include "gameplay/level/path_id.h"
#include "gameplay/level/quiet_screen_services.h"
#include "gameplay/level/register_level_types.h"
#include "gameplay/people/pick_up_point_activity.h"
#include "support/engine_test.h"
#include "support/memory_preferences.h"

namespace level_test {

/// The saved level and check point, in memory, with the service's rules.
class FakeLevelProgress : public Object, public ILevelProgressManager {
public:
    Velmora::DisposableActions::DisposableAction<int>& OnCurrentLevelChanged() override { return changed; }
    int CurrentLevel() const override { return level; }
    void SetCurrentLevel(int value) override {
        value = std::max(1, value);
        if (value == level) return;
        level = value;
        checkpoint = 0;
        changed.Invoke(value);
    }
    int GetCheckpoint(int levelNumber, bool isTurnLeft) const override {
        return levelNumber <= 0 || isTurnLeft || levelNumber != level ? 0 : checkpoint;
    }
    void SetCheckpoint(int levelNumber, bool isTurnLeft, int value) override {
        if (levelNumber <= 0 || isTurnLeft) return;
        checkpoint = levelNumber == level ? value : 0;
        writes++;
    }

    Velmora::DisposableActions::DisposableAction<int> changed;
    int level = 1, checkpoint = 0, writes = 0;
};

/// A plain stretch of road for the builder: anchors at both ends, a straight follow path with its guide line, and
/// optionally a left way out, a drop-off point and building sets.
struct SegmentShape {
    float length = 20;
    /// A left way out with its own path; without one a left turn joins at the straight end.
    bool leftExit = false;
    bool dropOff = false;
    bool buildings = false;
};

inline Template BuildingSet(std::string name, int variants) {
    return Template(name, [variants](SceneObject& root) {
        for (int i = 0; i < variants; i++) root.AddChild("Variant " + std::to_string(i));
    });
}

inline Ref<PathID> FollowPath(SceneObject& parent, std::string name, std::vector<Vec3> anchors) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& path = object.Add<Path>(BezierPath(std::move(anchors)));
    auto& id = object.Add<PathID>();
    SceneObject& lineObject = object.AddChild("Line");
    auto& line = lineObject.Add<GenerateLine>();
    line.LR = lineObject.Add<LineRenderer>();
    line.pathCreated = path;
    id.Line = line;
    return id;
}

inline Template Segment(std::string name, SegmentShape shape = {}) {
    return Template(name, [shape](SceneObject& root) {
        auto& segment = root.Add<MainSegmentControl>();
        const float length = shape.length;
        segment.StartStraightPos = root.AddChild("Start");
        segment.EndStraightPos = root.AddChild("End", {0, 0, length});
        // A segment with one way out keeps its path on whatever way it is told to leave by.
        SceneObject& straight = shape.leftExit ? root.AddChild("Straight end") : root;
        if (shape.leftExit) segment.straightEnd = {straight};
        segment.pathIDs.push_back(FollowPath(straight, "Path", {{0, 0, 0}, {0, 0, length / 2}, {0, 0, length}}));
        if (shape.leftExit) {
            segment.EndLeftPos = root.AddChild("End left", {-10, 0, length / 2});
            SceneObject& left = root.AddChild("Left end");
            segment.leftEnd = {left};
            segment.pathIDs.push_back(
                FollowPath(left, "Path left", {{0, 0, 0}, {0, 0, length / 4}, {-10, 0, length / 2}}));
        }
        if (shape.dropOff) {
            auto& point = root.AddChild("Drop-off", {0, 0, length * 0.8f}).Add<PickUpPointActivity>();
            point.isPickUpPoint = false;
            point.Owner().AddChild("SlowDown", {0, 0, -7});
            point.Owner().AddChild("Stop", {0, 0, 0.4f});
            segment.DropOffPointStright = point;
            segment.pickUpPointActivities = {point};
        }
        if (shape.buildings) {
            segment.Buildings = BuildingSet("Houses", 3);
            segment.EndDropOffBuilding = BuildingSet("Last stop", 2);
            segment.LastMonumentBuildings = Template("Monument", [](SceneObject& monument) {
                auto& control = monument.Add<LastMonumentBuildingsControl>();
                for (int city = 0; city < LocationCount; city++) {
                    SceneObject& building = monument.AddChild("City " + std::to_string(city));
                    building.SetActive(false);
                    control.lastMonumentBuildings.emplace_back(&building);
                }
            });
            segment.leftBuildingPosition = root.AddChild("Left houses", {-8, 0, length / 2});
            segment.RightBuildingPosition = root.AddChild("Right houses", {8, 0, length / 2});
            segment.straightBuildingPosition = root.AddChild("Houses ahead", {0, 0, length + 4});
        }
    });
}

/// An engine with the level's and the car's classes known, a saved level and a level builder not yet started.
class LevelTest : public EngineTest {
protected:
    LevelTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayLevel::RegisterTypes();
        FlowLevel::RegisterTypes();
        auto installed = std::make_unique<MemoryPreferences>();
        preferences = installed.get();
        Device::Install(std::move(installed));
        engine.Services().BindInstance(progress);
        BindScreenServices(engine.Services());
    }
    ~LevelTest() override { Device::Install(std::unique_ptr<IPreferences>()); }

    /// A table of 21 rows of `segments`, but for row 6, which holds one plain segment pair.
    static std::shared_ptr<LevelData> Table(std::vector<SegmentInfo> segments) {
        auto table = std::make_shared<LevelData>();
        table->levelInfos.resize(21, LevelInfo{std::move(segments)});
        table->levelInfos[6] = LevelInfo{{{SegmentType(0)}, {SegmentType(0)}}};
        return table;
    }

    /// Builds the level from `segments` of the given templates (by type index), and runs its start.
    LevelManager& Build(std::vector<Template> templates, std::vector<SegmentInfo> segments, Template deco = {}) {
        SceneObject& object = Scenes::NewObject("Level");
        object.SetActive(false);
        auto& level = object.Add<LevelManager>();
        level.mainSegments = std::move(templates);
        if (deco) level.DecoSegments = {deco};
        level.Level_Data = Table(std::move(segments));
        level.CheckPointManager = object.Add<CheckPointManager>();
        level._canvasesPrefab = Template("HUD", [](SceneObject& root) {
            root.Add<GameCanvasControl>().progressBar = root.AddChild("Progress").Add<ProgressBarControl>();
        });
        object.SetActive(true);
        Step();
        return level;
    }

    /// A car unit with a path mover and a path follower, as the level sees it.
    Velmora::UnitsExtensions::GameUnit& Car() {
        SceneObject& car = Scenes::NewObject("Car");
        car.SetActive(false);
        auto& unit = car.Add<Velmora::UnitsExtensions::GameUnit>();
        car.AddChild("Mover").Add<RigidbodyPathMoveAbility>();
        car.AddChild("Follower").Add<Gameplay::Player::PathFollowerAbility>();
        car.SetActive(true);
        Step();
        return unit;
    }

    /// The route piece the car was last handed.
    static RigidbodyPathMoveAbility& Mover(Velmora::UnitsExtensions::GameUnit& car) {
        return *car.Owner().Find("Mover")->Get<RigidbodyPathMoveAbility>();
    }
    /// The heads-up display the level made from its template.
    static GameCanvasControl& Canvas() { return *GameCanvasControl::Instance(); }
    /// The points of the level that were armed as a full stop.
    static int ArmedPoints() {
        int armed = 0;
        for (const auto& point : Scenes::FindComponents<PickUpPointActivity>(Inactive::Include))
            armed += point->IsCorner();
        return armed;
    }

    static std::vector<SceneObject*> Segments(const LevelManager& level) {
        std::vector<SceneObject*> segments;
        for (SceneObject* child : level.Owner().Children())
            if (child->Get<MainSegmentControl>()) segments.push_back(child);
        return segments;
    }
    static std::vector<bool> Active(const LevelManager& level) {
        std::vector<bool> active;
        for (SceneObject* segment : Segments(level)) active.push_back(segment->ActiveSelf());
        return active;
    }

    CarServices carServices{Engine::Services()};
    std::shared_ptr<FakeLevelProgress> progress = std::make_shared<FakeLevelProgress>();
    MemoryPreferences* preferences = nullptr;
};

/// A level of straight segments `roadLength` long over 21 table rows, woken in the active scene: the next frame lays
/// its road, before anything that drives on it is made, as the game scene does.
inline LevelManager& StraightLevel(float roadLength) {
    SceneObject& object = Scenes::NewObject("Level");
    object.SetActive(false);
    auto& level = object.Add<LevelManager>();
    level.mainSegments = {Segment("Road", {.length = roadLength})};
    auto table = std::make_shared<LevelData>();
    table->levelInfos.resize(21, LevelInfo{std::vector<SegmentInfo>(5, SegmentInfo{SegmentType(0)})});
    level.Level_Data = table;
    level.CheckPointManager = object.Add<CheckPointManager>();
    object.SetActive(true);
    return level;
}

}  // namespace level_test
