#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/template.h"

class Sprite;

/// One car skin: its model and the picture the garage shows.
struct carData {
    /// The model template; it carries a `Gameplay::Player::CarPartControl`.
    Template carPartControl;
    Template carPartControlAndroid;
    Ref<Sprite> CarSprite;
};

/// Every car skin, by group; a skin's id is its index in its group.
struct CarInfo {
    std::vector<carData> CashUnlockCars, ChestUnlockCar, PercentageUnlockCar, VipUnlockCar, RaceUnlockCar;
};
