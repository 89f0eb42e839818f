#pragma once

namespace GameplayCar {

/// Adds the player car's abilities, its parts, the camera pieces and the car settings to the type and lifetime
/// registries.
void RegisterTypes();

}  // namespace GameplayCar
