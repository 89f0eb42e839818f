#include "framework/units/game_unit.h"

// The unit class of the game, compiled once here rather than in every file that uses it.
template class Dunmarrow::UnitFramework::Unit<Velmora::UnitsExtensions::GameUnit>;
