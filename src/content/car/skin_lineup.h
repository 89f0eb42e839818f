#pragma once

#include <vector>

#include "content/kit/car_builder.h"

/// The cars the player can win, by group, each a silhouette with its own livery: the unlock bar's prizes, the chest
/// room's prizes, and the second cash car that comes free before the merge board is known.
namespace content::car::SkinLineup {

kit::CarShape SecondCashCar();
/// Nine, in id order.
std::vector<kit::CarShape> PercentageCars();
/// Nine, in id order.
std::vector<kit::CarShape> ChestCars();

}  // namespace content::car::SkinLineup
