#pragma once

#include <memory>

#include "engine/scene/template.h"

class PoliceSpawnConfig;

/// The police car of a chase: a navy saloon with white doors and a light bar, driven along the route by its chase
/// ability. It is not tagged as the player's car, so passengers, zones and traffic leave it alone.
namespace content::police {

Template PoliceCar();
/// What the player's car hands its spawn ability: this police car.
std::shared_ptr<const PoliceSpawnConfig> SpawnConfig();

}  // namespace content::police
