/*
 * Drives the car along its path and handles what it meets there. OnPhysicsStep turns the held
 * screen and the stop flags into a speed for RigidbodyPathMoveAbility, while TriggerEnterHandler
 * sets those flags and the distance to the stop from trigger tags. A stop runs from the SlowDown
 * trigger through the Stop trigger to PermitRunning, which clears the flags so that the car can
 * drive on. Fares share one random draw, and CalculateBusinessmanMoney has to run before a
 * GiveMoney that pays the businessman's part.
 */
#include "gameplay/car/path_follower_ability.h"

#include <algorithm>
#include <cmath>
#include "features/cheats/cheat_manager_old.h"

#include "collection/merge/inventory_manager_extension.h"
#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/injector.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "features/vip/vip_manager.h"
#include "flow/level/cash_display.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/top_panel_control.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/car_interaction.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/drift_ability.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/pop_up_text_control.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/level/check_point_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/people/man_control.h"
#include "gameplay/people/pick_up_point_activity.h"
#include "gameplay/pickups/collectable.h"
#include "persistence/economy/currency_config.h"
#include "persistence/economy/inventory_manager.h"
#include "persistence/economy/money.h"
#include "persistence/economy/placement.h"
#include "persistence/economy/wallet_manager.h"
#include "services/configs/config_provider.h"

using namespace Velmora::DisposableActions;

namespace Gameplay::Player {

namespace {

// The upper bound is never drawn, so a draw is 20 to 44.
constexpr int MinCash = 20, MaxCashExclusive = 45;
// The call-for-ride panel waits until the car has slowed into the approach, short of this distance counter.
constexpr float CallForRideWaitDistance = 20, CallForRideDistance = 18;

}  // namespace

void PathFollowerAbility::Inject(Injector& inject) {
    BaseCarAbility::Inject(inject);
    inject(_vipManager, _walletManager);
    // The inventory may be absent; GiveMoney then uses a bonus factor of 1.
    inject.Optional(_inventoryManager);
}

void PathFollowerAbility::Construct() {
    _slowDown = false;
    _fullStop = false;
    _isAtDropOffStop = false;
}

void PathFollowerAbility::Initialize() {
    BaseCarAbility::Initialize();
    // A config that is already set wins; the id is looked up only when there is none.
    if (!currencyConfig && !currencyConfigId.empty())
        currencyConfig = _configProvider->Get<Velmora::Currency::CurrencyConfig>(currencyConfigId);
    if (Ref<LevelManager> level = LevelManager::Instance(); level && level->CheckPointManager && Unit())
        level->CheckPointManager->SetCarToCheckPoint(*Unit());
    TryGettingCarInteraction();
    // Starts the car in the living state: kinematic, without gravity, and with the death ability's
    // deactivators removed.
    if (auto* death = GetAbility<DeathAbility>()) death->Resurrect();
}

void PathFollowerAbility::OnActivated() {
    BaseCarAbility::OnActivated();
    // The handlers capture this, so the subscriptions are collected in _followerDisposable and
    // dropped in OnDeactivated.
    if (auto* collision = GetAbility<CarCollisionAbility>())
        _followerDisposable.Add(AddListener(collision->TriggerEnterAction, [this](Collider* const& other) {
            if (other) TriggerEnterHandler(*other);
        }));
    if (auto* death = GetAbility<DeathAbility>())
        _followerDisposable.Add(AddListener(death->DeathAction, [this] { HandleDeathAction(); }));
}

void PathFollowerAbility::OnDeactivated() {
    BaseCarAbility::OnDeactivated();
    _followerDisposable.Dispose();
}

void PathFollowerAbility::HandleDeathAction() {
    if (Ref<GameCanvasControl> canvas = GameCanvasControl::Instance()) canvas->ActivateInstructionText();
}

bool PathFollowerAbility::IsDead() {
    auto* death = GetAbility<DeathAbility>();
    return death && death->IsDeath;
}

// One step of driving: chooses between accelerating, rolling or braking, and standing, then sets
// the engine sound to match. Standing changes neither the speed nor the distance counters.
void PathFollowerAbility::OnPhysicsStep() {
    if (!IsActive() || !_carConfig) return;
    auto* mover = GetAbility<RigidbodyPathMoveAbility>();
    // Runs before the check below, so the path index is kept up even for a dead car or a finished
    // level.
    if (mover) mover->TryUpdatePathIndex();
    Ref<AudioManagerOld> sound = AudioManagerOld::Instance();
    // Self-cruise overrides both a finished level and death; otherwise either one ends the step
    // with the engine sound falling.
    if (!((!levelComplete && !IsDead()) || selfCruise)) {
        if (sound) sound->OnCarSpeedDown();
        return;
    }

    const float seconds = FrameTime::Delta();
    // Taken before the speed changes below, so the counters advance by the speed the step began
    // with: 10 over 0.02 seconds adds 0.2.
    const float step = speed * seconds;
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    auto* view = GetAbility<CarViewAbility>();
    auto lights = [&](bool on) {
        if (view && view->CarView()) view->CarView()->LightOn(on);
    };

    bool accelerated = false;
    // Holding the screen has no effect while slowing down or stopped, but self-cruise drives on
    // through both and needs no canvas.
    if ((canvas && canvas->pointerDown && !_slowDown && !_fullStop) || selfCruise) {
        accelerated = true;
        IsGasInput = true;
        lights(false);
        speed += _carConfig->MovementSpeed * seconds;
        if (speed >= _carConfig->MaxSpeed) speed = _carConfig->MaxSpeed;
        if (mover) mover->Move(speed);
        _distanceTravelled += step;
        if (carInteraction) carInteraction->OnAcceleration();
    } else if (canvas && canvas->gameStarted && !_fullStop) {
        IsGasInput = false;
        float next;
        if (_slowDown) {
            // Share of the approach already covered: with 20 to go at the trigger and 5 left it is
            // 0.75. A zero distance counts as fully covered, which also avoids dividing by zero.
            const float covered = _distanceToStop > 0 ? 1 - _distanceToStopLeft / _distanceToStop : 1;
            // The curve scales the speed held at the trigger, so the same curve serves fast and
            // slow arrivals.
            next = _speedBeforeStop * _stopCurve.Evaluate(covered);
        } else {
            next = speed - _carConfig->BrakingSpeed * seconds;
        }
        if (next <= _carConfig->MinSpeed) {
            lights(false);
            // Letting go brakes only down to MinSpeed, while an approach to a stop may follow its
            // curve below that. The brake lights go out in both cases.
            if (!_slowDown) next = _carConfig->MinSpeed;
        } else {
            lights(true);
        }
        speed = next;
        _distanceTravelled += step;
        // Held at zero, so the covered share cannot pass 1 when the car travels farther than the
        // measured distance.
        _distanceToStopLeft = std::max(0.f, _distanceToStopLeft - step);
        if (mover) mover->Move(speed);
    }

    if (IsDead() || !sound) return;
    // The engine revs while the finger drives the car on; it falls back when the car rolls, stands or has arrived.
    if (accelerated && !selfCruise && speed > _carConfig->MinSpeed && !(mover && mover->IsArrived()))
        sound->OnCarSpeedUp();
    else
        sound->OnCarSpeedDown();
}

// Acts on the tag of the trigger entered. Triggers that have served are switched off so that they
// do not fire again, and a dead car uses none of them.
void PathFollowerAbility::TriggerEnterHandler(Collider& other) {
    if (IsDead()) return;
    SceneObject& trigger = other.Owner();
    const std::string tag = trigger.Tag();
    Ref<LevelManager> level = LevelManager::Instance();
    auto pointAbove = [&] { return trigger.GetInParent<::PickUpPointActivity>(Inactive::Include); };

    if (tag == "PickUpIndicator") {
        // Only the collider is switched off here, so the indicator stays visible for the vanish
        // animation that follows.
        other.SetEnabled(false);
        PickUpPointActivity = pointAbove();
        if (PickUpPointActivity) {
            Ref<::PickUpPointActivity> point = PickUpPointActivity;
            point->IndicatorVanishAnimation();
            if (!point->isPickUpPoint && point->_slowDown && point->_slowDown->ActiveSelf())
                StartRoutine(CallForRide());
            if (level) level->SpawnAndDisableSegement();
            if (!point->isPickUpPoint) point->OnReached();
            if (Ref<GameCanvasControl> canvas = GameCanvasControl::Instance(); canvas && canvas->progressBar)
                canvas->progressBar->ColorBar(point->isPickUpPoint);
        }
    }
    if (tag == "Waving") {
        trigger.SetActive(false);
        if (Ref<::PickUpPointActivity> point = pointAbove();
            point && point->_slowDown && point->_slowDown->ActiveSelf())
            point->activateManWeaving(true);
    }
    if (tag == "SlowDown") {
        trigger.SetActive(false);
        _slowDown = true;
        // Speed and distance are recorded together at this moment, because the braking in
        // OnPhysicsStep is worked out from both.
        _speedBeforeStop = speed;
        Ref<::PickUpPointActivity> point = trigger.Parent() ? trigger.Parent()->Get<::PickUpPointActivity>() : nullptr;
        // A straight-line distance, not one along the path. Without a point it is zero, and
        // braking goes straight to the end of the curve.
        if (point && point->PointBase && Unit())
            _distanceToStop = _distanceToStopLeft =
                glm::distance(Unit()->Owner().Position(), point->PointBase->Position());
        else
            _distanceToStop = _distanceToStopLeft = 0;
        // The body is set upright during the approach, before the Stop trigger is reached.
        if (auto* drift = GetAbility<DriftAbility>()) drift->Center();
    }
    if (tag == "Stop") {
        speed = 0;
        // Blocks both holding and rolling in OnPhysicsStep until PermitRunning clears it; zeroing
        // the speed alone would let the next press drive off.
        _fullStop = true;
        trigger.SetActive(false);
        if (Ref<::PickUpPointActivity> point = pointAbove()) {
            if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) {
                if (point->isPickUpPoint)
                    sound->PlayPickUpSound(0.5f);
                else
                    sound->PlayDropOffSound(0.25f);
            }
            _isAtDropOffStop = !point->isPickUpPoint;
            point->activateManWeaving(false);
            point->EnableManWalking();
        }
        // Looked up again in case none was found at Initialize or the earlier one has gone with
        // its model.
        TryGettingCarInteraction();
        if (carInteraction) carInteraction->OnCarFullStop();
    }
    // Stands apart from the tag checks, so a trigger with any tag, or with none of those above,
    // can also be collected.
    if (Ref<ICollectable> collectable = trigger.Get<ICollectable>()) collectable->Collect();
}

Routine PathFollowerAbility::CallForRide() {
    // Keeps the second loop running; opening the panel clears it, and so ends the routine.
    enableCallRidePanel = true;
    while (_distanceTravelled >= CallForRideWaitDistance) co_await Seconds(0.1f);
    while (enableCallRidePanel) {
        // Checked every quarter of a second, so the panel can open a little past the mark. The
        // second flag keeps it from opening again.
        if (_distanceTravelled >= CallForRideDistance && !callForRidePanelCalled) {
            enableCallRidePanel = false;
            callForRidePanelCalled = true;
            if (Ref<GameCanvasControl> canvas = GameCanvasControl::Instance()) canvas->EnableCallForRidePanel();
        }
        co_await Seconds(0.25f);
    }
}

// Creates the default passenger on first use, when nobody is riding and a template is set. The
// result is the member list itself, so changes made by a caller last.
std::vector<Ref<ManControl>>& PathFollowerAbility::CurrentMansRiding() {
    if (!_currentMansRiding.empty()) return _currentMansRiding;
    if (!_defaultMan) return _currentMansRiding;
    SceneObject& man = Instantiate(_defaultMan, SpawnOptions{.parent = Owner()});
    Ref<ManControl> control = man.GetInChildren<ManControl>(Inactive::Include);
    if (control && Unit()) control->InitializeInCar(*Unit());
    _currentMansRiding = {control};
    return _currentMansRiding;
}

// Releases the car after a stop, whatever the argument. The speed stays at the zero set by the
// Stop trigger, so the car picks up from standstill.
void PathFollowerAbility::PermitRunning(bool /*permit*/) {
    if (Ref<LevelManager> level = LevelManager::Instance()) level->GenerateLaterHalfRoad();
    _slowDown = false;
    _fullStop = false;
    _isAtDropOffStop = false;
}

int PathFollowerAbility::GetRandomCash() {
    // Zero means not drawn yet, which no draw can produce. Keeping the number makes the
    // businessman's part and the ordinary fare rest on the same draw.
    if (_randomCash == 0) _randomCash = Random().Range(MinCash, MaxCashExclusive);
    return _randomCash;
}

namespace {

// The last passenger of a city's final level pays the top rate, VIP or not.
bool IsCityFinale(const GameCanvasControl* canvas) {
    // Both counts must match on the city's last level; without a canvas it is never the finale.
    return canvas && canvas->NumberOfPeople == canvas->TotalNumberOfPeopleThisLevel && canvas->lastLevelofThisCity;
}

}  // namespace

// Stores the extra sum for a later GiveMoney. For a VIP with a draw of 25 and 4 people in the
// level it is 7 * 25 * 4 = 700.
void PathFollowerAbility::CalculateBusinessmanMoney() {
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    const bool vip = _vipManager && _vipManager->IsVipActive();
    const int multiplier = IsCityFinale(canvas.Get()) ? 8 : vip ? 7 : 5;
    const int steps = canvas ? canvas->TotalNumberOfPeopleThisLevel : 0;
    _businessmanCashToGive = multiplier * GetRandomCash() * steps;
}

// Pays one fare and shows it. For a VIP, a draw of 25, 4 people and a bonus of 1.5 the ordinary
// part is 2 * 100 * 1.5 = 300; without a canvas it is zero, as there are no people to count.
void PathFollowerAbility::GiveMoney(bool isBusinessman, Ref<SceneObject> dropOffPosition) {
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    const bool vip = _vipManager && _vipManager->IsVipActive();
    const int multiplier = IsCityFinale(canvas.Get()) ? 3 : vip ? 2 : 1;
    const int steps = canvas ? canvas->TotalNumberOfPeopleThisLevel : 0;
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->PlayMoneySound(0.25f);
    const float bonus = _inventoryManager ? InventoryManagerExtension::GetBonusCashMultiplier(*_inventoryManager) : 1.f;
    std::int64_t amount = Velmora::Currency::RoundMoney(float(multiplier) * float(steps * GetRandomCash()) * bonus);
    // Added after rounding, so the inventory bonus does not raise the businessman's part: 300 and
    // 700 make 1000.
    if (isBusinessman) amount += _businessmanCashToGive;

    if (_walletManager && currencyConfig)
        _walletManager->IncreaseCurrencyAmount(*currencyConfig, amount,
                                               std::make_shared<Velmora::Analytics::Placement>());
    else
        Log::Error("A fare of {} has no wallet or currency to go to.", amount);
    if (Ref<GameOverCanvasControl> result = GameOverCanvasControl::Instance())
        result->cashEarnedInThisLevel += int(amount);
    if (!Quorrel::Cheats::CheatManagerOld::HidesGameplayHud()) ShowCashPop(amount, dropOffPosition);
    if (Ref<TopPanelControl> top = TopPanelControl::Instance(); top && top->CashDisplay)
        top->CashDisplay->IncreaseCashAnimation(2);
    if (Ref<CarInteraction> interaction = FindCarInteraction()) interaction->OnPassengerDropOff();
}

void PathFollowerAbility::ShowCashPop(std::int64_t amount, Ref<SceneObject> dropOffPosition) {
    if (!MoneyPopUptext || !Unit()) return;
    const Ref<MirrorFlipCamera> mirror = MirrorFlipCamera::Instance();
    // A negative x scale cancels the mirrored picture, so the amount still reads from left to
    // right.
    const Vec3 targetScale = mirror && mirror->FlipHorizontal() ? Vec3(-1, 1, 1) : Vec3(1);
    const Vec3 car = Unit()->Owner().Position();
    float side = 0;
    if (dropOffPosition) {
        Vec3 toDropOff = dropOffPosition->Position() - car;
        // Normalizing a vector of almost no length would divide by nearly zero, so side stays 0
        // there. It is 1 for a drop-off along the world's x axis and 0 for one along z, moving the
        // text by up to 2 units in z.
        if (glm::length(toDropOff) > 1e-5f) side = std::abs(glm::normalize(toDropOff).x);
    }
    SceneObject& pop = Instantiate(MoneyPopUptext, SpawnOptions{.position = car + Vec3(0, 3, 2 * side)});
    pop.SetLocalScale(0);
    // Read before any tween starts, because both rises aim at absolute heights counted from here.
    const float height = pop.Position().y;
    if (Ref<PopUptextControl> text = pop.GetInChildren<PopUptextControl>(Inactive::Include)) {
        if (text->CashAmountText) {
            text->CashAmountText->SetText("+" + std::to_string(amount));
            Ref<Label> label = text->CashAmountText;
            Tweens::Float(
                label, [label] { return label->color.a; }, [label](float a) { label->color.a = a; }, 0, 0.5f)
                .SetDelay(1.5f);
        }
        if (Ref<SpriteRenderer> sprite = text->MoneySprite)
            Tweens::Float(
                sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0, 0.5f)
                .SetDelay(1.5f);
    }
    Tweens::Scale(pop, targetScale, 0.5f).SetEase(Ease::OutBack);
    Tweens::MoveY(pop, height + 1, 0.5f).SetEase(Ease::OutBack);
    // With the car at height 0 the text starts at 3, rises to 4 within half a second, rests until
    // 1.5 seconds and then climbs to 5. The fades begin with this second rise and end at 2
    // seconds, halfway through it.
    Tweens::MoveY(pop, height + 2, 1).SetDelay(1.5f).SetEase(Ease::OutBack);
}

void PathFollowerAbility::SetPosOnCurrentPaths(float offset) {
    Ref<LevelManager> level = LevelManager::Instance();
    // Overwrites the counter that CallForRide watches; without a level it is just the offset.
    _distanceTravelled = (level ? level->GetCompletedCoreDistance() : 0) + offset;
}

void PathFollowerAbility::SetEnableInvestorVFxs(bool enable) {
    if (investorVFxs) investorVFxs->SetActive(enable);
}

Ref<CarInteraction> PathFollowerAbility::FindCarInteraction() const {
    return Unit() ? Unit()->Owner().GetInChildren<CarInteraction>() : nullptr;
}

void PathFollowerAbility::PassengerBoardingComplete() {
    // Searches afresh instead of using the cached reference, so the event reaches the model the
    // car wears now.
    if (Ref<CarInteraction> interaction = FindCarInteraction()) interaction->OnPassengerBoardingComplete();
}

void PathFollowerAbility::TryGettingCarInteraction() {
    // A cached interaction is kept as long as its reference holds, which spares OnPhysicsStep a
    // search in every step.
    if (!carInteraction) carInteraction = FindCarInteraction();
}

}  // namespace Gameplay::Player
