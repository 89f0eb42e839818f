/*
 * Holds which model the car wears and announces each change: SetCarView stores the model and then
 * invokes CarViewChangedAction, while CarView returns whatever was stored last and is empty until
 * the first call.
 */
#pragma once

#include "common/events/disposable_action.h"
#include "engine/core/ref.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_part_control.h"

/// Knows the car's current model.
class CarViewAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    void SetCarView(Ref<Gameplay::Player::CarPartControl> model);
    Ref<Gameplay::Player::CarPartControl> CarView() const { return _carView; }

    Velmora::DisposableActions::DisposableAction<Gameplay::Player::CarPartControl*> CarViewChangedAction;
    Ref<Gameplay::Player::CarPartControl> defaultCarPartControl;

private:
    Ref<Gameplay::Player::CarPartControl> _carView;
};
