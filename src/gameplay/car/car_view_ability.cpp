/*
 * Stores the new model first, so a listener that reads CarView already sees it.
 */
#include "gameplay/car/car_view_ability.h"

void CarViewAbility::SetCarView(Ref<Gameplay::Player::CarPartControl> model) {
    _carView = model;
    CarViewChangedAction.Invoke(model.Get());
}
