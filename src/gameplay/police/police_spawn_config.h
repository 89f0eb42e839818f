#pragma once

#include "engine/scene/template.h"
#include "services/configs/config.h"

/// Which police car a chase sends; the car's layout hands it to the player's spawn ability.
class PoliceSpawnConfig : public Velmora::Configs::Config {
public:
    /// A `GameUnit` with a `PoliceChaseCarAbility`; empty sends none.
    Template policeCar;
};
