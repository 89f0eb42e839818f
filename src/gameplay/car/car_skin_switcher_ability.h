#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/template.h"
#include "framework/units/ability.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_part_control.h"

struct CarInfo;

/// Shows some car model on a unit that is not dressed by the player's selection.
class CarSkinSwitcherAbility : public Dunmarrow::UnitFramework::Ability<Velmora::UnitsExtensions::GameUnit> {
public:
    /// The first car model below the nearest unit above becomes that unit's car view.
    void UpdateCarView();
    /// A model from a group drawn evenly among the five, then evenly within it; none when that group is empty.
    Template SetRandomCarView();

    std::shared_ptr<const CarInfo> _carInfo;
    Ref<SceneObject> _carRoot;
    Ref<Gameplay::Player::CarPartControl> _carPartControl;
};
