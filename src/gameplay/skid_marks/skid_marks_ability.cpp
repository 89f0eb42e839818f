/*
 * Turns the car's speed and gas input into braking signals for the marks, once per physics step
 * while active. It also passes on the current car model and later changes of it, through a
 * listener that lasts until disposal.
 */
#include "gameplay/skid_marks/skid_marks_ability.h"

#include "common/events/observable_extensions.h"
#include "gameplay/car/base_car_ability.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/skid_marks/skid_marks.h"
#include "gameplay/skid_marks/skid_marks_config.h"

using namespace Velmora::DisposableActions;

namespace CorvaneGames::Rvq3d {

void SkidMarksAbility::Initialize() {
    _baseCarAbility = GetAbility<BaseCarAbility>();
    auto* view = GetAbility<CarViewAbility>();
    if (!view) return;
    // The listener hears only later changes, so the present model is handed over first.
    if (SkidMarks) SkidMarks->SetCurrentCarModel(view->CarView());
    _disposable.Add(AddListener(view->CarViewChangedAction, [this](Gameplay::Player::CarPartControl* const& model) {
        if (SkidMarks) SkidMarks->SetCurrentCarModel(model);
    }));
}

void SkidMarksAbility::Dispose() {
    _disposable.Dispose();
}

void SkidMarksAbility::OnPhysicsStep() {
    if (!IsActive() || !_baseCarAbility || !SkidMarks) return;
    const float speed = _baseCarAbility->speed;
    // Between zero and the minimum speed without gas nothing is sent, so the last state holds.
    // Braking from 30 starts marks above 25 and keeps them at 20 until the car stands; letting go
    // at 20 starts none.
    if (speed == 0)
        SkidMarks->OnStopped();
    else if (_baseCarAbility->IsGasInput)
        SkidMarks->OnStopping(false);
    else if (speed > SkidMarksConfig::MinSkidMarksSpeed && SkidMarksConfig::LeaveSkidMarksOnAutoStop)
        SkidMarks->OnStopping(true);
}

}  // namespace CorvaneGames::Rvq3d
