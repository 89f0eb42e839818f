#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/events/composite_disposable.h"
#include "common/events/disposable_action.h"
#include "engine/async/routine.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gameplay/level/level_data.h"

class Camera;
class Path;
class Sun;
class CheckPointManager;
class GameCanvasControl;
class MainSegmentControl;
class PathID;
class PickUpPointActivity;
class LastMonumentBuildingsControl;
class ILevelProgressManager;
class IKeysManager;
class IGameplaySessionManager;
class IBillsCollectedManager;
class PoliceChaseStarAbility;
namespace Velmora::Factory {
class IObjectCreator;
}
namespace Velmora::UnitsExtensions {
class GameUnit;
}
namespace Velmora::UnitFilter {
template <class TUnit>
class UnitFilter;
}

/// Builds the level's road from the level table when the game scene starts, joins the segments' follow paths into
/// one route, and hands that route to the player car one path at a time while only a small window of segments is
/// active. It also puts the route back together when a level resumes at a check point.
class LevelManager : public Component {
public:
    using GameUnit = Velmora::UnitsExtensions::GameUnit;

    static Ref<LevelManager> Instance() { return _instance; }
    /// Fired with the level number once the level is built.
    static Velmora::DisposableActions::DisposableAction<int>& LoadLevelAction() { return _loadLevelAction; }

    /// The player car (the unit with a path follower), or null.
    GameUnit* Car() const;

    /// Gives the unit's path mover the next path; false while the level is not built, and after the last path (the
    /// car then stays where it is).
    bool GetAPath(GameUnit& unit);
    /// Puts the route at check point `checkPointIndex`; false (and the saved check point reset) when the level has
    /// fewer drop-off groups than that.
    bool TrySetCheckPointPath(int checkPointIndex, GameUnit& car);
    /// Switches the oldest active segment off and the next one on; the car calls it at each point indicator.
    void SpawnAndDisableSegement();
    /// Redraws the guide lines of the route after a stop.
    void GenerateLaterHalfRoad();
    /// In route units: every path but the closing decoration.
    float GetTotalCoreDistance() const;
    /// In route units: the paths the car has finished.
    float GetCompletedCoreDistance() const;
    /// 0..1 over the whole route, decoration included.
    float GetPathTime() const;
    Ref<Path> ReturnAPath(int index) const;
    int GetNumberOfSegments() const;
    /// The row of the level table that level `level` is built from: rows 0–19 for levels 1–20, then the later levels
    /// cycle through rows 20 and up. -1 while the table has no more than 20 rows.
    int levelToLoad(int level) const;
    void AddBezierPath(Ref<Path> path);
    /// The live heads-up display, else the one this level made.
    Ref<GameCanvasControl> Canvas() const;
    /// The revive: the car lives again and a police chase starts over.
    void Resurrect();

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    /// Builds the level, before any unit initializes.
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Set in the editor.
    Ref<CheckPointManager> CheckPointManager;
    /// The one-level demonstration: level 1, no decoration, no mirroring, no segment window.
    bool playableadslevel = false;
    /// Indexed by `SegmentType`.
    std::vector<Template> mainSegments;
    std::vector<Template> DecoSegments;
    std::shared_ptr<Material> roadMat, FootPathMat;
    Ref<Sun> gameLight;
    /// Per-city tables, indexed by `Location`.
    std::vector<SharedTexture> RoadTextureSprite = std::vector<SharedTexture>(LocationCount);
    std::vector<Color> CityLightColor = std::vector<Color>(LocationCount);
    std::vector<Color> FootpathColor = std::vector<Color>(LocationCount);
    std::shared_ptr<const LevelData> Level_Data;
    Template Key;
    /// The heads-up display, made at level start.
    Template _canvasesPrefab;
    /// Shown after a heavy traffic hit.
    Ref<SceneObject> _ground;

    // Read by the other pieces of the level.
    int currentLevelNumber = 1;
    Location location = Location::NewYorkCity;
    DriveSide driveSide = DriveSide::Left;
    bool lastLevelInTheCity = false;
    int numberOfSegements = 0;
    bool GiveKeyInThisLevel = false;
    bool assigningDone = false;
    Ref<Camera> mainCamera;
    /// Index of the next path to hand to the car.
    int currentPathIndex = 0;
    Ref<LastMonumentBuildingsControl> lastMonumentBuildingsControl;

private:
    void BuildLevel();
    void SpawnSegment(int entry, bool keyHere);
    void SpawnDecoSegement();
    /// Joins `path` to the end of the route so far.
    void JoinToPrevious(Path& path) const;
    /// After the first physics step and frame: hides the coins already taken.
    Routine DeferredSetUp();
    void SubscribeToCarHits(GameUnit& car);
    /// Finds the player car's police chase, once.
    void ResolvePoliceChase();

    static inline Ref<LevelManager> _instance;
    static inline Velmora::DisposableActions::DisposableAction<int> _loadLevelAction;

    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    IKeysManager* _keysManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    IGameplaySessionManager* _gameplaySessionManager = nullptr;
    IBillsCollectedManager* _billsCollectedManager = nullptr;

    // Building cursor.
    int CurrentSegemntIndex = 0;
    SegmentInfo CurrentSegment;
    Ref<MainSegmentControl> PreviousSegment, NewSegment;

    /// In route order, the decoration segment last.
    std::vector<Ref<MainSegmentControl>> SpawnedSegements;
    /// The follow path of every spawned segment, in the same order.
    std::vector<Ref<Path>> bezeirPaths;
    std::vector<Ref<PathID>> pathIDs;

    // Segment window.
    int enableIndex = 0, disableIndex = 0;
    bool firstSegmentCrossed = false;

    /// Drop-off group k is the k-th segment that has drop-off points.
    std::map<int, std::vector<Ref<PickUpPointActivity>>> _dropOffPointsByIndexes;
    int _dropOffPointIndex = 0;
    /// Every coin of the level, in spawn order.
    std::vector<Ref<SceneObject>> _coins;

    std::shared_ptr<Velmora::UnitFilter::UnitFilter<GameUnit>> _mainCarFilter;
    Ref<PoliceChaseStarAbility> _policeChaseStarAbility;
    Ref<GameCanvasControl> _canvas;
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
