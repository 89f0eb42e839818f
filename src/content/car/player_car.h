#pragma once

#include <memory>

#include "engine/scene/template.h"

struct CarInfo;

/// The player's car: a unit on a kinematic base that the route moves, with the swaying body as its first child, the
/// model of the selected skin on that body, and each ability on a child object of its own.
namespace content::car {

/// The car's box, in metres: width, height, length.
inline constexpr float BoxWidth = 2, BoxHeight = 1.5f, BoxLength = 4;
/// The cash currency the fares are paid in.
inline constexpr const char* CashCurrencyId = "3d4f4d2d-f83c-4deb-8cf7-c551834a10f0";

/// Every skin model the game has, by group, with its garage picture; the starter cab is the first cash car.
std::shared_ptr<const CarInfo> Skins();
/// The cash that rises over the car when a fare is paid: a bill and the amount, facing the game camera.
Template MoneyPopUp();
/// The whole player car.
Template PlayerCar();

}  // namespace content::car
