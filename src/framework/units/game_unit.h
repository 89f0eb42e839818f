#pragma once

#include "framework/units/unit.h"

namespace Velmora::UnitsExtensions {

/// The game's one unit class: every car carries one, and every ability of the game is an ability of it.
class GameUnit final : public Dunmarrow::UnitFramework::Unit<GameUnit> {};

}  // namespace Velmora::UnitsExtensions
