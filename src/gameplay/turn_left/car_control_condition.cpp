/*
 * Answers whether a car accepts input, from an accident flag, the canvas's started flag and a
 * game-time stamp. The start event and ResetAccident both renew the stamp.
 */
#include "gameplay/turn_left/car_control_condition.h"

#include "common/events/observable_extensions.h"
#include "engine/core/frame_time.h"
#include "flow/level/game_canvas_control.h"
#include "framework/units/game_unit.h"
#include "gameplay/turn_left/turn_left_car_ability.h"

using namespace Velmora::DisposableActions;

CarControlCondition::CarControlCondition(Ref<GameCanvasControl> gameCanvasControl)
    : _gameCanvasControl(std::move(gameCanvasControl)) {
    AddTo(AddListener(GameCanvasControl::OnGameStarted(), [this] { _gameStartedTime = float(FrameTime::Now()); }),
          _disposable);
}

CarControlCondition::~CarControlCondition() {
    // The start listener captures this, so it must not outlive the object.
    _disposable.Dispose();
}

void CarControlCondition::ResetAccident() {
    _hasAnyCarAccident = false;
    _gameStartedTime = float(FrameTime::Now());
}

bool CarControlCondition::CanControl(const Velmora::UnitsExtensions::GameUnit* car) const {
    // The driver passes null once no car is left.
    if (!car || _hasAnyCarAccident) return false;
    auto* unit = const_cast<Velmora::UnitsExtensions::GameUnit*>(car);
    if (auto* ability = unit->GetAbility<TurnLeftCarAbility>(); ability && ability->WasFinished) return false;
    if (!_gameCanvasControl || !_gameCanvasControl->gameStarted) return false;
    // With a start at 12.0, a query at 12.2 is refused and one at 12.25 passes.
    return float(FrameTime::Now()) - _gameStartedTime >= GameStartedDelay;
}
