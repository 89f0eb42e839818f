/*
 * Connects a car model already placed under a unit to that unit's CarViewAbility, and separately
 * draws a random model. SetRandomCarView only returns a template, so the model has to stand below
 * the unit before UpdateCarView can find it.
 */
#include "gameplay/car/car_skin_switcher_ability.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/car_view_ability.h"

void CarSkinSwitcherAbility::UpdateCarView() {
    Ref<Velmora::UnitsExtensions::GameUnit> unit = Owner().GetInParent<Velmora::UnitsExtensions::GameUnit>();
    if (!unit) return;
    _carPartControl = unit->Owner().GetInChildren<Gameplay::Player::CarPartControl>();
    if (auto* view = unit->GetAbility<CarViewAbility>()) view->SetCarView(_carPartControl);
}

Template CarSkinSwitcherAbility::SetRandomCarView() {
    if (!_carInfo) return {};
    // The group is drawn before the car, so with groups of one and ten cars the lone car has a
    // chance of 1 in 5 and each of the ten 1 in 50.
    const std::vector<carData>* groups[] = {&_carInfo->CashUnlockCars, &_carInfo->ChestUnlockCar,
                                            &_carInfo->PercentageUnlockCar, &_carInfo->VipUnlockCar,
                                            &_carInfo->RaceUnlockCar};
    const std::vector<carData>& group = *groups[Random().Range(0, int(std::size(groups)))];
    if (group.empty()) return {};
    return Random().Pick(group).carPartControl;
}
