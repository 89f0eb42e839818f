#pragma once

namespace GameplayHazards {

/// Adds the walkers, the trains and what reacts to near misses to the type registry.
void RegisterTypes();

}  // namespace GameplayHazards
