/*
 * Turns one row of the level table into a drivable road and then serves it piece by piece.
 * Building runs once at start: it picks the row and the city's look, places each segment against
 * the one before it, and collects follow paths, line markers, coins and drop-off points in route
 * order. While driving, two independent cursors advance: one hands out paths, the other moves the
 * window of active segments. The path and marker lists share one index, and the distance, resume
 * and guide-line methods all count on that order.
 */
#include "gameplay/level/level_manager.h"

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "engine/path/path.h"
#include "engine/render/camera.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "features/achievements/bills_collected_manager.h"
#include "features/achievements/gameplay_session_manager.h"
#include "flow/level/game_canvas_control.h"
#include "framework/units/unit_filter.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/city_of_level.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/generate_line.h"
#include "gameplay/level/level_progress_interfaces.h"
#include "gameplay/level/main_segment_control.h"
#include "gameplay/level/path_id.h"
#include "gameplay/people/pick_up_point_activity.h"
#include "gameplay/pickups/coin.h"
#include "gameplay/pickups/coins_controller.h"
#include "gameplay/pickups/key_control.h"
#include "gameplay/pickups/keys_manager.h"
#include "gameplay/police/police_chase_star_ability.h"

using namespace Velmora::DisposableActions;

namespace {

/// Where a segment must stand for its own entry anchor to lie on `anchor`: segments never turn, so this is a shift.
Vec3 PlaceSoThat(const SceneObject& segment, const SceneObject& entry, Vec3 anchor) {
    // The entry's offset from its segment is the same wherever the segment stands now. With the
    // segment at z 0, its entry at z -10 and the anchor at z 50, the result is z 60, which puts
    // the entry at 50.
    return anchor - (entry.Position() - segment.Position());
}

void SetLineActive(const Ref<PathID>& id, bool active) {
    if (id && id->Line) id->Line->Owner().SetActive(active);
}

}  // namespace

// Each service may stay null, so every use below tests it or falls back, for example to plain
// `Instantiate` without the object creator.
void LevelManager::Inject(Injector& inject) {
    inject.Optional(_objectCreator);
    inject.Optional(_keysManager);
    inject.Optional(_levelProgressManager);
    inject.Optional(_gameplaySessionManager);
    inject.Optional(_billsCollectedManager);
}

void LevelManager::OnCreate() {
    _instance = this;
    _mainCarFilter =
        Velmora::UnitFilter::UnitFilter<>::NewFilter<GameUnit>().With<Gameplay::Player::PathFollowerAbility>().Build(
            &_disposable);
}

// Needs the filter from `OnCreate`. A car that is already there is subscribed to at once;
// otherwise a one-shot listener does it later.
void LevelManager::OnEnable() {
    if (!_mainCarFilter) return;
    if (GameUnit* car = Car()) {
        SubscribeToCarHits(*car);
        return;
    }
    // The car is made after the level: wait for it once. The listener holds itself only weakly, so that a level
    // whose car never comes leaves nothing behind.
    auto self = std::make_shared<std::weak_ptr<IObserver<GameUnit*>>>();
    std::shared_ptr<IObserver<GameUnit*>> waiting =
        AddListener(_mainCarFilter->AddedAction(), [this, self](GameUnit* const& unit) {
            // Locking keeps the listener alive while it disposes itself. A call that finds nothing
            // to lock has either come before `*self` was filled in or after the listener was used
            // up.
            std::shared_ptr<IObserver<GameUnit*>> subscription = self->lock();
            if (!subscription) return;
            subscription->Dispose();
            self->reset();
            if (unit) SubscribeToCarHits(*unit);
        });
    *self = waiting;
    AddTo(waiting, _disposable);
}

void LevelManager::SubscribeToCarHits(GameUnit& car) {
    auto* collision = car.GetAbility<CarCollisionAbility>();
    if (!collision) return;
    AddTo(AddListener(collision->HitAction,
                      [this](const HitData& hit) {
                          // Hits from any other source leave the ground object as it is.
                          if (hit.Source == HitSource::EnemyCar && _ground) _ground->SetActive(true);
                      }),
          _disposable);
}

void LevelManager::OnDisable() {
    _disposable.Dispose();
}

void LevelManager::OnDestroy() {
    _disposable.Dispose();
    // Another level may have registered itself by now; its registration must survive the end of
    // this one.
    if (_instance.Get() == this) _instance = nullptr;
}

// Can be null when neither display exists, so callers test the result.
Ref<GameCanvasControl> LevelManager::Canvas() const {
    if (Ref<GameCanvasControl> live = GameCanvasControl::Instance()) return live;
    return _canvas;
}

LevelManager::GameUnit* LevelManager::Car() const {
    return _mainCarFilter ? _mainCarFilter->First() : nullptr;
}

void LevelManager::OnStart() {
    BuildLevel();
}

// The order matters: the display is made first so that `Canvas()` has a fallback, the segment
// count is set before the segments that compare against it, and the load event goes out last, when
// the route is complete.
void LevelManager::BuildLevel() {
    mainCamera = Camera::Main();
    if (_canvasesPrefab) {
        SceneObject& hud = Instantiate(_canvasesPrefab);
        _canvas = hud.GetInChildren<GameCanvasControl>(Inactive::Include);
    }

    // Done before the level is read below, so the demonstration gets level 1 whatever progress was
    // saved.
    if (playableadslevel && _levelProgressManager) _levelProgressManager->SetCurrentLevel(1);
    const int level = _levelProgressManager ? _levelProgressManager->CurrentLevel() : 1;
    currentLevelNumber = level;
    // Leaving here keeps `assigningDone` false, so `GetAPath` hands out nothing. It also keeps the
    // -1 of `levelToLoad` from being used as a row index further down.
    if (!Level_Data || int(Level_Data->levelInfos.size()) <= 20) {
        Log::Error("[LevelManager] The level table needs more than 20 rows, it has {}",
                   Level_Data ? Level_Data->levelInfos.size() : 0);
        return;
    }
    const int entry = levelToLoad(level);
    lastLevelInTheCity = IsLastLevelOfCity(level);

    // The game loader tells the city where it runs; a scene built without it reads the same arithmetic directly.
    location = GameLoader::Instance() ? GameLoader::DetermineCity() : CityOfLevel(level);
    driveSide = DriveSideOf(location);
    if (driveSide == DriveSide::Right && !playableadslevel) {
        if (Ref<MirrorFlipCamera> mirror = MirrorFlipCamera::Instance()) {
            // Set before the event, so that its listeners already see the new state.
            mirror->_flipHorizontal = true;
            mirror->OnFlipped.Invoke();
        }
    }

    // A table too short for this city leaves the current look in place. The materials are held by
    // shared pointers, so a change here reaches every other holder of the same material.
    const auto city = std::size_t(location);
    if (roadMat && city < RoadTextureSprite.size() && RoadTextureSprite[city])
        roadMat->texture = RoadTextureSprite[city];
    if (gameLight && city < CityLightColor.size()) gameLight->color = CityLightColor[city];
    if (FootPathMat && city < FootpathColor.size()) FootPathMat->color = FootpathColor[city];
    if (_ground) _ground->SetActive(true);

    const LevelInfo& info = Level_Data->levelInfos[std::size_t(entry)];
    const int n = int(info.segments.size());
    numberOfSegements = n;
    GiveKeyInThisLevel = _keysManager && _keysManager->ShouldSpawnKeyOnLevel(level, n, playableadslevel);
    // `SpawnSegment` keeps its own cursor and moves it on every way out, failures included, so it
    // stays equal to `i` here.
    for (int i = 0; i < n; i++) {
        const bool keyHere = GiveKeyInThisLevel && _keysManager->ShouldSpawnKeyOnSegment(i, n);
        SpawnSegment(entry, keyHere);
    }
    if (!playableadslevel) SpawnDecoSegement();
    // From here on `GetAPath` may serve the route; the closing stretch has to be in the list by
    // then.
    assigningDone = true;
    if (GiveKeyInThisLevel && Key && !bezeirPaths.empty() && bezeirPaths.front()) {
        // A key races ahead along the first stretch when the level starts, to say that one lies on this level.
        SceneObject& runner =
            _objectCreator ? _objectCreator->Instantiate(Key, Ref<SceneObject>(&Owner())) : Instantiate(Key, Owner());
        if (Ref<KeyControl> control = runner.Get<KeyControl>()) control->BecomeRunningKey(bezeirPaths.front());
    }

    StartRoutine(DeferredSetUp());
    if (!_policeChaseStarAbility) ResolvePoliceChase();
    if (Ref<GameCanvasControl> canvas = Canvas()) canvas->Initialize(ProgressStepsOf(n));
    if (_gameplaySessionManager) _gameplaySessionManager->EnterLevel();
    _loadLevelAction.Invoke(level);
}

// Builds the segment under the cursor. A segment that can't be made is logged and skipped, and the
// next one then joins the last segment that was made.
void LevelManager::SpawnSegment(int entry, bool keyHere) {
    const int i = CurrentSegemntIndex;
    CurrentSegment = Level_Data->levelInfos[std::size_t(entry)].segments[std::size_t(i)];
    const auto type = std::size_t(CurrentSegment.segmentType);
    if (type >= mainSegments.size() || !mainSegments[type]) {
        Log::Error("[LevelManager] No segment template for type {} of level row {}", int(type), entry);
        CurrentSegemntIndex++;
        return;
    }
    SceneObject& made = _objectCreator ? _objectCreator->Instantiate(mainSegments[type], Ref<SceneObject>(&Owner()))
                                       : Instantiate(mainSegments[type], Owner());
    NewSegment = made.Get<MainSegmentControl>();
    if (!NewSegment) {
        Log::Error("[LevelManager] The segment template {} has no segment control", mainSegments[type].Name());
        made.Destroy();
        CurrentSegemntIndex++;
        return;
    }
    MainSegmentControl& segment = *NewSegment;

    // Placement: segment 0 at the origin, every other one with its entry on the previous one's exit.
    if (i == 0 || !PreviousSegment) {
        made.SetPosition({0, 0, 0});
    } else {
        MainSegmentControl& previous = *PreviousSegment;
        // The previous segment's direction picks the pair of anchors. After a left turn the left
        // exit meets the left entry, and either side falls back to its straight anchor when the
        // turn's own is not set.
        Ref<SceneObject> exit = previous.EndStraightPos, start = segment.StartStraightPos;
        if (previous.direction == Direction::Left) {
            if (previous.EndLeftPos) exit = previous.EndLeftPos;
            if (segment.StartLeftPos) start = segment.StartLeftPos;
        } else if (previous.direction == Direction::Right) {
            if (previous.EndRightPos) exit = previous.EndRightPos;
            if (segment.StartRightPos) start = segment.StartRightPos;
        }
        if (exit && start) made.SetPosition(PlaceSoThat(made, *start, exit->Position()));
    }

    // Coins are gathered segment by segment, and `DeferredSetUp` identifies collected ones purely
    // by their place in this list.
    for (const Ref<SceneObject>& coins : segment.CoinsControllers)
        if (Ref<CoinsController> group = coins ? coins->Get<CoinsController>() : nullptr) {
            group->FindAllChildCoins(*coins);
            for (const Ref<Coin>& coin : group->Coins())
                if (coin) _coins.emplace_back(&coin->Owner());
        }

    // Filled in before `AssignVariations` and `GetFollowPath` are called. The direction is read
    // again when the next segment is placed against this one.
    segment.direction = CurrentSegment.direction;
    segment.variation = CurrentSegment.variation;
    segment.followId = i;
    segment.location = location;
    if (i == numberOfSegements - 1) {
        segment.lastSegment = true;
        if (lastLevelInTheCity) segment.lastLevelofThisCity = true;
    }
    segment.AssignVariations();

    if (segment.HasAnyDropOffPoint()) {
        // The index moves only for segments with points, so the keys have no gaps: points on
        // segments 1 and 3 give groups 0 and 1.
        std::vector<Ref<PickUpPointActivity>>& group = _dropOffPointsByIndexes[_dropOffPointIndex++];
        for (const Ref<PickUpPointActivity>& point :
             {segment.DropOffPointLeft, segment.DropOffPointRight, segment.DropOffPointStright})
            if (point) group.push_back(point);
    }

    SpawnedSegements.push_back(NewSegment);
    PreviousSegment = NewSegment;
    // Without a path neither list grows, which keeps paths and markers paired but makes the route
    // shorter than the list of segments.
    std::optional<PathInfo> follow = segment.GetFollowPath();
    if (!follow || !follow->beizerPath) {
        Log::Error("[LevelManager] Segment {} of level row {} has no active follow path", i, entry);
    } else {
        // The join comes after the segment is placed and before the key is put on the path, so the
        // key's position is taken from the joined shape.
        if (!bezeirPaths.empty() && bezeirPaths.back()) JoinToPrevious(*follow->beizerPath);
        bezeirPaths.push_back(follow->beizerPath);
        pathIDs.push_back(follow->pathID);
    }

    // The first two segments stay on. When none is skipped, `enableIndex` ends at 2, the first
    // segment that `SpawnAndDisableSegement` will switch on.
    if (i <= 1)
        enableIndex++;
    else
        made.SetActive(false);

    if (keyHere && Key && follow && follow->beizerPath) {
        const VertexPath& vertices = follow->beizerPath->Vertices();
        // Keeps the key off both ends of the stretch: on a path 100 long it lies between 30 and
        // 80.
        const float distance = vertices.Length() * Random().Range(0.3f, 0.8f);
        Vec3 at = vertices.PointAtDistance(distance) + Vec3(0, 1.5f, 0);
        SceneObject& key = _objectCreator ? _objectCreator->Instantiate(Key, Ref<SceneObject>(&made), at)
                                          : Instantiate(Key, {.parent = Ref<SceneObject>(&made), .position = at});
        if (Ref<KeyControl> control = key.Get<KeyControl>()) control->UpdownAnimation();
    }
    CurrentSegemntIndex++;
}

// The route must already end in a valid path; both callers test that first.
void LevelManager::JoinToPrevious(Path& path) const {
    path.SetAnchorInWorld(0, bezeirPaths.back()->LastAnchorInWorld());
}

// Adds the closing stretch behind the last segment made, so it must run after all the others. Any
// early return leaves the route without it.
void LevelManager::SpawnDecoSegement() {
    if (DecoSegments.empty() || !PreviousSegment) return;
    const Template& chosen = DecoSegments[std::size_t(Random().Range(0, int(DecoSegments.size())))];
    SceneObject& made =
        _objectCreator ? _objectCreator->Instantiate(chosen, Ref<SceneObject>(&Owner())) : Instantiate(chosen, Owner());
    Ref<MainSegmentControl> deco = made.Get<MainSegmentControl>();
    if (!deco) {
        Log::Error("[LevelManager] The decoration template {} has no segment control", chosen.Name());
        made.Destroy();
        return;
    }
    deco->variation = Random().Range(0, 2) == 0 ? Variation::Variation_01 : Variation::Variation_02;
    // The direction is copied from the last segment, yet the placement below uses the straight
    // anchors for every direction.
    deco->direction = PreviousSegment->direction;
    if (PreviousSegment->EndStraightPos && deco->StartStraightPos)
        made.SetPosition(PlaceSoThat(made, *deco->StartStraightPos, PreviousSegment->EndStraightPos->Position()));
    deco->location = location;
    deco->AssignVariations();

    if (std::optional<PathInfo> follow = deco->GetFollowPath(); follow && follow->beizerPath) {
        Path& path = *follow->beizerPath;
        if (!bezeirPaths.empty() && bezeirPaths.back()) JoinToPrevious(path);
        // After a turn the closing stretch runs straight across, level with the join.
        if (deco->direction == Direction::Left || deco->direction == Direction::Right) {
            // Read after the join, so this is the z where the route arrives. With the join at z
            // 120, an anchor at (30, 0, 118) moves to (30, 0, 120); x and y are kept.
            const float z = path.AnchorInWorld(0).z;
            for (int a = 1; a < path.Bezier().AnchorCount(); a++) {
                Vec3 anchor = path.AnchorInWorld(a);
                path.SetAnchorInWorld(a, {anchor.x, anchor.y, z});
            }
        }
        // Makes path n + 1 of a route with n segments, the extra one that the limit in `GetAPath`
        // allows for.
        bezeirPaths.push_back(follow->beizerPath);
        pathIDs.push_back(follow->pathID);
    } else {
        Log::Error("[LevelManager] The decoration segment has no active follow path");
    }
    SpawnedSegements.push_back(deco);
    made.SetActive(false);
}

Routine LevelManager::DeferredSetUp() {
    co_await NextPhysicsStep();
    co_await NextFrame();
    const int collected =
        _billsCollectedManager ? _billsCollectedManager->GetCollectedCountForLevel(currentLevelNumber) : 0;
    // The saved number is a count, not a list of coins: with 3 collected, coins 0 to 2 go off and
    // the rest on. A changed spawn order would hide different coins.
    for (std::size_t i = 0; i < _coins.size(); i++)
        if (_coins[i]) _coins[i]->SetActive(int(i) >= collected);
}

// Retires the path just driven, gives the unit the next one and moves the cursor. The cursor moves
// even if the unit has no path mover.
bool LevelManager::GetAPath(GameUnit& unit) {
    const int n = numberOfSegements;
    // With 6 segments, indices 0 to 6 are served, the last being the decoration; the demonstration
    // has none and stops after 5.
    if (!assigningDone || currentPathIndex >= n + 1 || (playableadslevel && currentPathIndex >= n)) return false;
    if (currentPathIndex >= int(bezeirPaths.size())) return false;

    if (currentPathIndex > 0) {
        const auto previous = std::size_t(currentPathIndex - 1);
        if (bezeirPaths[previous]) bezeirPaths[previous]->Owner().SetActive(false);
        if (const Ref<PathID>& id = pathIDs[previous]; id && id->Line) {
            id->Line->permitRoadModifying = false;
            SetLineActive(id, false);
        }
    }

    const Ref<Path>& path = bezeirPaths[std::size_t(currentPathIndex)];
    if (auto* mover = unit.GetAbility<RigidbodyPathMoveAbility>()) mover->SetVertexPath(&path->Vertices(), 0);

    if (const Ref<PathID>& id = pathIDs[std::size_t(currentPathIndex)]; id && id->Line) {
        id->Line->permitRoadModifying = true;
        // Only the opening path draws its line here. Later lines are drawn by
        // `GenerateLaterHalfRoad`.
        if (currentPathIndex == 0) {
            id->GenerateHalfLine(true);
            SetLineActive(id, true);
        }
    }
    // From now on the path being driven is `currentPathIndex - 1`, which
    // `GetCompletedCoreDistance` relies on.
    currentPathIndex++;
    return true;
}

void LevelManager::GenerateLaterHalfRoad() {
    // Signed on purpose: with no markers the bound below becomes -2 and the loop is skipped, where
    // an unsigned count would wrap around.
    const int count = int(pathIDs.size());
    for (int i = 0; i <= count - 2; i++) {
        const Ref<PathID>& id = pathIDs[std::size_t(i)];
        if (!id || !id->Line) continue;
        // A line that is already showing is left alone, except the first, which is always drawn
        // again. The final marker in the list gets no line.
        if (i == 0 || !id->Line->Owner().ActiveSelf()) {
            id->GenerateHalfLine(i == count - 2);
            SetLineActive(id, true);
        }
    }
}

// The first call only switches a segment on, so one stays active behind the car. Starting from
// segments 0 and 1, the first call adds 2, and the second drops 0 and adds 3.
void LevelManager::SpawnAndDisableSegement() {
    if (playableadslevel) return;
    if (!firstSegmentCrossed) {
        firstSegmentCrossed = true;
    } else if (disableIndex < int(SpawnedSegements.size())) {
        if (const Ref<MainSegmentControl>& old = SpawnedSegements[std::size_t(disableIndex)])
            old->Owner().SetActive(false);
        disableIndex++;
    }
    // The extra one lets the window reach the decoration segment. Past the end only the switching
    // off goes on.
    if (enableIndex < numberOfSegements + 1 && enableIndex < int(SpawnedSegements.size())) {
        if (const Ref<MainSegmentControl>& next = SpawnedSegements[std::size_t(enableIndex)]) {
            next->Owner().SetActive(true);
            next->UpdateAssignMan();
        }
        enableIndex++;
    }
}

// Expects a freshly built level, because the window is moved on from where it stands. With 3
// groups, indices 0 to 2 are accepted and 3 resets the saved check point.
bool LevelManager::TrySetCheckPointPath(int checkPointIndex, GameUnit& car) {
    const int groups = int(_dropOffPointsByIndexes.size());
    if (checkPointIndex > groups - 1) {
        if (CheckPointManager) CheckPointManager->ResetCheckPoint();
        return false;
    }
    // Each check point stands for two paths, so check point 2 resumes at path 4. `GetAPath` then
    // switches path 3 off and leaves the cursor at 5.
    currentPathIndex = 2 * checkPointIndex;
    GetAPath(car);
    // Replays what the car would have done on the way: every earlier group counts as a progress
    // step and its points are closed.
    for (int group = 0; group < checkPointIndex; group++) {
        if (Ref<GameCanvasControl> canvas = Canvas()) canvas->DetermineLevelOver();
        for (const Ref<PickUpPointActivity>& point : _dropOffPointsByIndexes[group])
            if (point) point->SetActive(false);
    }
    // For check point 2 the window moves four times, from segments 0 and 1 to segments 3, 4 and 5,
    // around the path the car resumes on.
    for (int i = 0; i < 2 * checkPointIndex; i++) SpawnAndDisableSegement();
    return true;
}

float LevelManager::GetTotalCoreDistance() const {
    float total = 0;
    // Adding to `i` instead of subtracting from the size keeps an empty route from wrapping
    // around.
    for (std::size_t i = 0; i + 1 < bezeirPaths.size(); i++)
        if (bezeirPaths[i]) total += bezeirPaths[i]->Vertices().Length();
    return total;
}

float LevelManager::GetCompletedCoreDistance() const {
    float total = 0;
    // With the cursor at 3 the car is on path 2, so paths 0 and 1 count. The part already driven
    // of the current path is not included.
    for (int i = 0; i <= currentPathIndex - 2; i++) {
        if (i >= int(bezeirPaths.size())) {
            Log::Error("[LevelManager] currentPathIndex out of range in bezeirPaths");
            break;
        }
        if (bezeirPaths[std::size_t(i)]) total += bezeirPaths[std::size_t(i)]->Vertices().Length();
    }
    return total;
}

float LevelManager::GetPathTime() const {
    const float n = float(bezeirPaths.size());
    // An empty route would otherwise divide by zero.
    if (n == 0) return 0;
    float t = 0;
    if (GameUnit* car = Car())
        if (auto* mover = car->GetAbility<RigidbodyPathMoveAbility>()) t = mover->GetTimeOnPath();
    return float(currentPathIndex) / n + t / n;
}

// An index outside the route gives null.
Ref<Path> LevelManager::ReturnAPath(int index) const {
    if (index < 0 || index >= int(bezeirPaths.size())) return nullptr;
    return bezeirPaths[std::size_t(index)];
}

int LevelManager::GetNumberOfSegments() const {
    return numberOfSegements;
}

int LevelManager::levelToLoad(int level) const {
    if (!Level_Data || int(Level_Data->levelInfos.size()) <= 20) return -1;
    return LevelTableRow(level, int(Level_Data->levelInfos.size()));
}

// The new path becomes the last entry, the one `GetTotalCoreDistance` leaves out.
// `numberOfSegements` doesn't change, so the limit in `GetAPath` stays where it was.
void LevelManager::AddBezierPath(Ref<Path> path) {
    bezeirPaths.push_back(std::move(path));
    // The markers stay index for index with the paths.
    pathIDs.emplace_back();
}

void LevelManager::Resurrect() {
    if (GameUnit* car = Car())
        if (auto* death = car->GetAbility<DeathAbility>()) death->Resurrect();
    // The search made while building may have found nothing, so it is tried once more before the
    // chase is reset.
    if (!_policeChaseStarAbility) ResolvePoliceChase();
    if (_policeChaseStarAbility) _policeChaseStarAbility->ResetChase();
}

// Searches inactive objects too. Callers come here only while the reference is empty, so a chase
// once found is kept.
void LevelManager::ResolvePoliceChase() {
    _policeChaseStarAbility = Scenes::FindComponent<PoliceChaseStarAbility>(Inactive::Include);
}
