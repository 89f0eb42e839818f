#pragma once

#include <memory>

class TurnLeftLevelsConfig;

namespace content::turn_left {

/// The bonus crossings: three designed ones, after levels 7, 12 and 18, and three for the endless pool, each with
/// four cars or more.
std::shared_ptr<const TurnLeftLevelsConfig> TurnLeftLevels();

}  // namespace content::turn_left
