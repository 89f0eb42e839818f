/*
 * Runs a stop along the road from arming to departure. At a pick-up point AssignMan places a
 * passenger and perhaps an investor, later calls start the waving and the walk, and HandlePickUp
 * counts boardings until the car may go. At a drop-off EnableManWalking starts a routine that
 * sends the riders out at intervals. The list of riders belongs to the car's PathFollowerAbility,
 * is edited here in place, and is reached through PlayerCar on each use. SetCornerPathPoint has to
 * arm a pick-up point before AssignMan, which does nothing at an unarmed one.
 */
#include "gameplay/people/pick_up_point_activity.h"

#include <algorithm>
#include <string>

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "flow/level/game_canvas_control.h"
#include "framework/units/game_unit.h"
#include "framework/units/unit_filter.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/investors/businessman_popup.h"
#include "gameplay/investors/investors_config.h"
#include "gameplay/level/check_point_in_game_view.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/people/investor_roll.h"
#include "gameplay/people/man_control.h"
#include "monetization/ads/ad_manager_interfaces.h"
#include "services/configs/config_provider.h"

using Gameplay::Player::PathFollowerAbility;
using Velmora::UnitsExtensions::GameUnit;
using namespace Velmora::DisposableActions;

namespace {

// The bob runs back and forth, so a full cycle up and down takes 2 seconds.
constexpr float BobHeight = 0.5f, BobSeconds = 1;
// 900 degrees is two and a half turns. The marker rises and turns for 0.5 seconds, waits 0.25 and
// shrinks for 0.25, so it is gone after 1 second.
constexpr float VanishRise = 2, VanishSeconds = 0.5f, VanishTurn = 900, ShrinkDelay = 0.25f, ShrinkSeconds = 0.25f;
constexpr float PointBaseOffDelay = 0.25f;
constexpr float SecondsBetweenDropOffs = 2;
constexpr float InvestorSide = 1.5f, InvestorBack = 1.5f;

PathFollowerAbility* FollowerOf(GameUnit* car) {
    return car ? car->GetAbility<PathFollowerAbility>() : nullptr;
}

}  // namespace

void PickUpPointActivity::Inject(Injector& inject) {
    inject.Optional(_adManager);
    inject.Optional(_objectCreator);
    inject.Optional(_configProvider);
}

void PickUpPointActivity::OnCreate() {
    _mainCarFilter =
        Velmora::UnitFilter::UnitFilter<>::NewFilter<GameUnit>().With<PathFollowerAbility>().Build(&_disposable);
    _checkPointManager = Scenes::FindComponent<CheckPointManager>(Inactive::Include);
    if (!_slowDown) _slowDown = Owner().Find("SlowDown");
    if (!_stop) _stop = Owner().Find("Stop");
    if (!_checkPointInGame)
        if (auto banner = Owner().Find("Checkpoint")) _checkPointInGame = banner->Get<CheckPointInGameView>();
    // Every point starts unarmed. This has to follow the lookups above, since it switches the very
    // children they find.
    SetCornerPathPoint(false);
    // Seeded from the clock, so investors are not the same on every run.
    if (!random) random = std::make_unique<RandomGenerator>(std::uint64_t(Clock::UtcNow().Ticks()));
}

void PickUpPointActivity::OnStart() {
    if (PickUpIndicator)
        Tweens::MoveLocalY(*PickUpIndicator, BobHeight, BobSeconds)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId("IndicatorAnimation" + std::to_string(ID) + (isPickUpPoint ? "True" : "False"));
}

void PickUpPointActivity::OnDestroy() {
    _manPickUpDisposable.Dispose();
    _disposable.Dispose();
}

// The first unit with a PathFollowerAbility is taken as the player's car. Null before OnCreate or
// while no such unit exists, so callers test the result.
GameUnit* PickUpPointActivity::PlayerCar() const {
    if (!_mainCarFilter) return nullptr;
    for (GameUnit* unit : *_mainCarFilter) return unit;
    return nullptr;
}

void PickUpPointActivity::SetCornerPathPoint(bool armed) {
    if (_slowDown) _slowDown->SetActive(armed);
    if (_stop) _stop->SetActive(armed);
    // A drop-off keeps its road marking even when unarmed; a pick-up point shows it only while
    // armed.
    if (PointBase) PointBase->SetActive(armed || !isPickUpPoint);
    if (isPickUpPoint) {
        // The marker still takes the car's touch while hidden: a passed pick-up point moves the road on too.
        if (PickUpIndicator)
            for (auto& renderer : PickUpIndicator->GetAllInChildren<MeshRenderer>(Inactive::Include))
                renderer->SetEnabled(armed);
    } else if (_redIndicator) {
        _redIndicator->SetActive(armed);
        if (PickUpIndicator) PickUpIndicator->SetActive(!armed);
    }
}

bool PickUpPointActivity::IsCorner() const {
    // The SlowDown zone's own switch serves as the armed state, so there is no second flag to keep
    // in step. A point without that zone is never a corner.
    return _slowDown && _slowDown->ActiveSelf();
}

void PickUpPointActivity::EnableCheckpointVisual() {
    if (_checkPointInGame) _checkPointInGame->Initialize(false, true);
    SetCornerPathPoint(true);
}

void PickUpPointActivity::AssignMan() {
    if (!isPickUpPoint || !IsCorner() || !Owner().ActiveInHierarchy()) return;
    // A point switched on again by the segment window tries its investor once more.
    if (manSpawned) {
        TryPlaceInvestor();
        return;
    }
    if (!Man || !ManStandingPoint) return;

    // The man is placed under the level, not under this point, so switching the point off does not
    // hide him.
    Ref<SceneObject> levelObject;
    if (auto level = LevelManager::Instance()) levelObject = &level->Owner();
    SceneObject& spawned =
        _objectCreator ? _objectCreator->Instantiate(Man, levelObject) : Instantiate(Man, {.parent = levelObject});
    Ref<ManControl> man = spawned.Get<ManControl>();
    if (!man) {
        Log::Error("[PickUpPointActivity] The passenger template has no ManControl.");
        spawned.Destroy();
        return;
    }
    spawned.SetPosition(ManStandingPoint->Position() + Vec3(0, man->yElevation, 0));
    if (GameUnit* car = PlayerCar()) man->SetCar(car);
    // The listener captures this point, so it is kept in _manPickUpDisposable, which OnDestroy
    // disposes.
    AddTo(AddListener(man->PickUpAction, [this] { HandlePickUp(); }), _manPickUpDisposable);
    _mans.push_back(man);
    _commonMan = man;
    // Set only once the man stands ready, so a failed attempt leaves the point free to try again.
    manSpawned = true;
    TryPlaceInvestor();
}

// The conditions come before the roll: no investor here yet, none taken by the car, a rewarded ad
// ready and a high enough level. Any one failing leaves the common passenger alone, and a later
// AssignMan can try again.
void PickUpPointActivity::TryPlaceInvestor() {
    if (_businessman || !_commonMan || !Man || !ManStandingPoint) return;
    auto* follower = FollowerOf(PlayerCar());
    if (!follower || follower->wasBusinessmanPickUp) return;
    if (!_adManager || !_adManager->IsRewardedReady()) return;
    // Read when first needed rather than when the point first runs: the segments place their passengers before any
    // point has had its first frame.
    if (!_investorsConfig && _configProvider) _investorsConfig = _configProvider->TryGet<InvestorsConfig>();
    if (!_investorsConfig) return;
    Ref<LevelManager> level = LevelManager::Instance();
    if (!level || level->currentLevelNumber < _investorsConfig->MinLevelToInvestor) return;

    std::vector<float> chances;
    // One weight per entry in the same order, so the chosen index fits the config list. With
    // weights 10 and 20, rolls 0 to 10 take the first, 11 to 30 the second and 31 to 99 nobody.
    for (const InvestorSpawnChance& entry : _investorsConfig->InvestorSpawnChances) chances.push_back(entry.Chance);
    const std::optional<int> chosen = InvestorRoll::Pick(chances, InvestorRoll::Draw(*random));
    if (!chosen) return;
    const InvestorConfig* config = _investorsConfig->InvestorSpawnChances[std::size_t(*chosen)].Investor;
    if (!config) {
        Log::Error("[PickUpPointActivity] Investor chance {} names no investor.", *chosen);
        return;
    }

    Ref<SceneObject> levelObject = &level->Owner();
    SceneObject& spawned =
        _objectCreator ? _objectCreator->Instantiate(Man, levelObject) : Instantiate(Man, {.parent = levelObject});
    Ref<ManControl> investor = spawned.Get<ManControl>();
    if (!investor) {
        spawned.Destroy();
        return;
    }
    // Must be in place before the investor's OnStart, where WearBody picks the body by it.
    investor->SetInvestorConfig(config);
    const Vec3 stand = ManStandingPoint->Position();
    // Beside the passenger, away from the road, and a step back.
    const float side = stand.x > Owner().Position().x ? 1.f : -1.f;
    spawned.SetPosition(stand + Vec3(side * InvestorSide, investor->yElevation, -InvestorBack));
    if (GameUnit* car = PlayerCar()) investor->SetCar(car);
    AddTo(AddListener(investor->PickUpAction, [this] { HandlePickUp(); }), _manPickUpDisposable);
    _mans.push_back(investor);
    _businessman = investor;
    // Set last, so an attempt that failed above does not use up the car's one investor.
    follower->wasBusinessmanPickUp = true;
}

// A lone passenger makes the count 1 of 1, and the car goes at once. With an investor the first
// boarding opens the offer and leaves 1 of 2; the second marks the common passenger to give no
// thanks and releases the car.
void PickUpPointActivity::HandlePickUp() {
    const int boarded = _currentPickUpCount;
    if (boarded == 0 && _businessman) _businessman->PermitCarRunningAgain();
    if (boarded == 1 && _commonMan) _commonMan->NeedWaitBusinessMan = true;
    _currentPickUpCount = boarded + 1;
    if (_currentPickUpCount >= int(_mans.size())) {
        if (auto* follower = FollowerOf(PlayerCar())) follower->PermitRunning(true);
        // Everyone is aboard, so the listeners are dropped and no further boarding can be counted.
        _manPickUpDisposable.Dispose();
    }
}

void PickUpPointActivity::activateManWeaving(bool wave) {
    auto* follower = FollowerOf(PlayerCar());
    for (auto& man : _mans) {
        if (!man) continue;
        if (wave) {
            // From here on the man's trigger reacts to the car; without this flag a touch would
            // not board him.
            man->pickUpActivity = true;
            man->DoWaving(true);
            // The men join the car's riders while still waving, before they board, the investor
            // included. That is why OnSkipBusinessman has to take him off the list again.
            if (follower) follower->AddPassenger(man);
        } else {
            man->DoWaving(false);
        }
    }
}

void PickUpPointActivity::EnableManWalking() {
    if (isPickUpPoint) {
        // Only the common passenger sets off now. The investor waits until HandlePickUp has
        // counted that boarding.
        if (_commonMan) _commonMan->WalkTowardsTheCar();
        return;
    }
    auto* follower = FollowerOf(PlayerCar());
    if (!follower) {
        Log::Error("[PickUpPointActivity] A drop-off without the player's car.");
        return;
    }
    follower->callForRidePanelCalled = false;
    auto& riders = follower->CurrentMansRiding();
    // Taken before the routine below reverses the list, so this is the rider who joined first.
    DroppingMan = riders.empty() ? nullptr : riders.front();
    StartRoutine(DropOffPassengers());
    if (_checkPointManager) _checkPointManager->AddCheckPoint();
}

Routine PickUpPointActivity::DropOffPassengers() {
    auto* follower = FollowerOf(PlayerCar());
    if (!follower) co_return;
    follower->callForRidePanelCalled = false;
    // The last to board gets out first.
    auto& riders = follower->CurrentMansRiding();
    // The common passenger joined before the investor, so reversing lets the investor out first.
    std::reverse(riders.begin(), riders.end());
    // A copy, because the loop waits between riders and the car's own list could change meanwhile.
    const std::vector<Ref<ManControl>> leaving = riders;
    for (const auto& man : leaving) {
        if (man) {
            // With this cleared, touching the car on the way out cannot board the man again.
            man->pickUpActivity = false;
            man->useCustomAppreciationPosition = useCustomAppreciationPosition;
            man->DropOffPosition = dropOffPosition;
            man->UseRightSideDoor = UseRightSideDoor;
            man->WalkTowardsDropOffPosition();
        }
        // The wait follows the last rider too: with two riders the list is cleared 4 seconds after
        // the first steps out.
        co_await Seconds(SecondsBetweenDropOffs);
    }
    // The car is looked up afresh because it may have gone during the waits.
    if (auto* car = FollowerOf(PlayerCar())) car->CurrentMansRiding().clear();
}

void PickUpPointActivity::OnReached() {
    if (_checkPointManager) _checkPointManager->AddCheckPoint();
    if (_checkPointInGame) _checkPointInGame->OnReached();
    // An armed point is a full stop, so the car is not waved on from here.
    if (_stop && _stop->ActiveSelf()) return;
    // A point the car passes through: it counts as one step and the car keeps going.
    if (auto* follower = FollowerOf(PlayerCar())) follower->PermitRunning(true);
    if (auto canvas = GameCanvasControl::Instance()) canvas->DetermineLevelOver();
}

void PickUpPointActivity::IndicatorVanishAnimation() {
    Ref<SceneObject> base = PointBase;
    Tweens::DelayedCall(
        PointBaseOffDelay,
        [base] {
            if (base) base->SetActive(false);
        },
        this);
    // The endless bob has to end first, or it would go on pulling at the same local height as the
    // rise below.
    Tweens::Kill("IndicatorAnimation" + std::to_string(ID) + (isPickUpPoint ? "True" : "False"));
    // An armed drop-off has its ordinary marker switched off, so there the red one plays the
    // animation.
    Ref<SceneObject> marker = PickUpIndicator && PickUpIndicator->ActiveSelf() ? PickUpIndicator : _redIndicator;
    if (!marker) return;
    Tweens::MoveLocalY(*marker, VanishRise, VanishSeconds);
    // Beyond360 makes the marker turn the whole 900 degrees; by the shortest way it would turn
    // only 180.
    Tweens::RotateLocal(*marker, {0, VanishTurn, 0}, VanishSeconds, RotateMode::Beyond360).OnComplete([marker] {
        if (!marker) return;
        Tweens::Scale(*marker, 0, ShrinkSeconds).SetDelay(ShrinkDelay).SetEase(Ease::InBack).OnComplete([marker] {
            if (marker) marker->SetActive(false);
        });
    });
}

void PickUpPointActivity::SetActive(bool active) {
    if (active) {
        Owner().SetActive(true);
        return;
    }
    Owner().SetActive(false);
    if (!_checkPointInGame) return;
    // The banner of a check point already passed stays standing where it was.
    _checkPointInGame->Owner().SetParent(nullptr);
    _checkPointInGame->Initialize(true, false);
    if (auto level = LevelManager::Instance()) level->GenerateLaterHalfRoad();
}

void PickUpPointActivity::OnPickUpBusinessman() {
    if (_businessman) _businessman->WalkTowardsTheCar();
    if (Ref<BusinessmanPopup> popup = BusinessmanPopup::Instance()) popup->Hide(true);
}

void PickUpPointActivity::OnSkipBusinessman() {
    if (!_businessman) return;
    _businessman->ResetAllAnimations();
    _businessman->EnableHatePanel();
    auto* follower = FollowerOf(PlayerCar());
    if (!follower) return;
    // He was listed as a rider when the waving began; left in, he would be sent out at the
    // drop-off without ever having boarded.
    if (follower->PassengersCount() > 0) std::erase(follower->CurrentMansRiding(), _businessman);
    // A skipped investor never boards, so the count in HandlePickUp stays one short and cannot
    // release the car; it is done here.
    follower->PermitRunning(true);
}
