/*
 * Runs the crossing's cars one after another. Init takes the first pair from the segment,
 * OnPhysicsStep waits for a touch and then moves the car, and OnCarArrived passes it to SelfCruise
 * and schedules TryActivateNextCar. The listeners in _driveDisposable belong to the current car
 * alone. A hit that counts registers an accident, which blocks control through the shared
 * CarControlCondition until that is reset. Init has to come first, because CanCarControl is false
 * without a condition.
 */
#include "gameplay/turn_left/turn_left_driver.h"

#include "common/events/observable_extensions.h"
#include "engine/async/wait.h"
#include "engine/inject/injector.h"
#include "engine/path/path.h"
#include "engine/scene/scene_object.h"
#include "flow/level/game_canvas_control.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/car/hit_data.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/turn_left/car_control_condition.h"
#include "gameplay/turn_left/car_path_pair.h"
#include "gameplay/turn_left/trajectory_drawer.h"
#include "gameplay/turn_left/turn_left_car_ability.h"
#include "gameplay/turn_left/turn_left_segment.h"

using namespace Velmora::DisposableActions;
using Velmora::UnitsExtensions::GameUnit;

namespace {

TurnLeftCarAbility* Driving(GameUnit* car) {
    return car ? car->GetAbility<TurnLeftCarAbility>() : nullptr;
}

}  // namespace

void TurnLeftDriver::Inject(Injector& inject) {
    inject.Optional(_hapticFeedbackManager);
}

void TurnLeftDriver::OnEnable() {
    AddTo(AddListener(GameCanvasControl::OnGameStarted(), [this] { StartHint(); }), _startDisposable);
}

void TurnLeftDriver::OnDisable() {
    _startDisposable.Dispose();
    _driveDisposable.Dispose();
}

// The hint is not started here: the game's start event does that for the first car, and
// TryActivateNextCar for later ones.
void TurnLeftDriver::Init(Ref<TurnLeftSegment> segment, std::shared_ptr<CarControlCondition> condition) {
    _turnLeftSegment = std::move(segment);
    _carControlCondition = std::move(condition);
    Ref<CarPathPair> first;
    if (!_turnLeftSegment || !_turnLeftSegment->TryGetNextCarPathPair(first)) return;
    if (first->_trajectoryDrawer) first->_trajectoryDrawer->FadeOut();
    SetCarPathPair(*first);
}

void TurnLeftDriver::SetCarPathPair(CarPathPair& pair) {
    // Dropping the old listeners first keeps an earlier car from reporting its arrival or hits as
    // the current one's.
    _driveDisposable.Dispose();
    _currentPair = &pair;
    _currentCar = pair._car;
    GameUnit* car = _currentCar.Get();
    if (!car) return;
    if (auto* mover = car->GetAbility<RigidbodyPathMoveAbility>(); mover && pair.route)
        mover->SetVertexPath(&pair.route->Vertices(), 0);
    if (auto model = car->Owner().GetInChildren<Gameplay::Player::CarPartControl>(Inactive::Include))
        model->SetFrontLightActive(true);
    if (auto* driving = Driving(car)) {
        driving->SetActiveArrowObject(true);
        AddTo(AddListener(driving->SelfCruiseAreaArrived, [this] { OnCarArrived(); }), _driveDisposable);
    }
    if (auto* collision = car->GetAbility<CarCollisionAbility>())
        AddTo(AddListener(collision->HitAction, [this](const HitData& hit) { OnCarHit(hit); }), _driveDisposable);
}

bool TurnLeftDriver::CanCarControl() const {
    return _carControlCondition && _carControlCondition->CanControl(_currentCar.Get());
}

// After an arrival _isCarMove stays true through the pause, but WasFinished already makes
// CanCarControl false, so SelfCruise alone moves the car and it never gets two moves in a step.
void TurnLeftDriver::OnPhysicsStep() {
    if (!CanCarControl()) {
        if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->OnCarSpeedDown();
        return;
    }
    auto* driving = Driving(_currentCar.Get());
    if (!_isCarMove) {
        Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
        if (canvas && canvas->pointerDown) {
            // One touch sends the car; from here it drives by itself whatever the finger does.
            _isCarMove = true;
            if (driving) driving->SetActiveArrowObject(false);
            StopHint();
            canvas->StopAdditionalInstruction();
        }
    }
    // Before the touch this passes false, which keeps a standing car at speed 0.
    if (driving) driving->Move(_isCarMove);
}

void TurnLeftDriver::OnCarArrived() {
    if (_hapticFeedbackManager) _hapticFeedbackManager->SetHapticImpact(ImpactType::Medium);
    CarFinished.Invoke();
    _driveDisposable.Dispose();
    // The routine holds its own reference, since _currentCar switches to the next car after the
    // delay while this one may still be rolling out.
    StartRoutine(SelfCruise(_currentCar));
    CallAfter(_activateNextCarDelay, [this] { TryActivateNextCar(); });
}

Routine TurnLeftDriver::SelfCruise(Ref<GameUnit> car) {
    while (car) {
        auto* mover = car->GetAbility<RigidbodyPathMoveAbility>();
        if (!mover || mover->IsArrived()) break;
        co_await NextPhysicsStep();
        // Other code runs during the wait, so the reference is tested again before use.
        if (!car) co_return;
        if (auto* driving = Driving(car.Get())) driving->Move(true);
    }
    if (car) car->Owner().SetActive(false);
}

void TurnLeftDriver::TryActivateNextCar() {
    Ref<CarPathPair> next;
    const bool success = _turnLeftSegment && _turnLeftSegment->TryGetNextCarPathPair(next);
    if (success) {
        SetCarPathPair(*next);
        StartHint();
    } else {
        _currentCar = nullptr;
        _currentPair = nullptr;
    }
    // Cleared so that the next car waits for its own touch. CarSwitched comes last, so its
    // listeners already see the new car, or none.
    _isCarMove = false;
    CarSwitched.Invoke(success);
}

void TurnLeftDriver::OnCarHit(const HitData& hit) {
    // A light touch is shrugged off, and only what can wreck the car ends the run.
    if (hit.IsLightHit || hit.Source == HitSource::None) return;
    _isCarMove = false;
    // Registered before the event, so listeners of AnyCarHit already find control blocked.
    if (_carControlCondition) _carControlCondition->RegisterAccident();
    AnyCarHit.Invoke();
}

// Readies the same car for a new touch. The accident flag is not cleared here; control returns
// only after CarControlCondition::ResetAccident and its quarter-second delay.
void TurnLeftDriver::Resurrect() {
    _isCarMove = false;
    GameUnit* car = _currentCar.Get();
    if (!car) return;
    if (auto* death = car->GetAbility<DeathAbility>()) death->Resurrect();
    if (auto* driving = Driving(car)) driving->SetActiveArrowObject(true);
    StartHint();
}

void TurnLeftDriver::StartHint() {
    // Stopping the earlier routine leaves one countdown at most, so a restart begins the full
    // delay again.
    StopHint();
    _hint = StartRoutine(Hint());
}

void TurnLeftDriver::StopHint() {
    _hint.Stop();
}

Routine TurnLeftDriver::Hint() {
    co_await Seconds(tutorialDelay);
    if (Ref<GameCanvasControl> canvas = GameCanvasControl::Instance()) canvas->PlayAdditionalInstruction(tutorialText);
}
