#pragma once

#include <vector>

#include "engine/scene/template.h"

/// The cars a lane may send, and how many of them it uses on level 1; later levels use one more every five levels.
struct EnemyCarList {
    /// Each carries an `EnemyCarControl` on its root.
    std::vector<Template> Cars;
    int NormalCarNumber = 3;
};
