#pragma once

#include "engine/json/json_fwd.h"

namespace Game {

/// Reads the save folder of the builds before accounts, for the one-time import into the player's account.
class ILegacySaveLoader {
public:
    virtual ~ILegacySaveLoader() = default;
    /// One member per top-level save key; a key in a subfolder, "Achievement/first_ride", nests as
    /// {"Achievement": {"first_ride": …}}.
    virtual JsonValue Load() = 0;
};

}  // namespace Game
