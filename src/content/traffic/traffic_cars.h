#pragma once

#include <memory>

#include "engine/scene/template.h"

struct EnemyCarList;

namespace traffic_content {

/// The street's traffic: hatchbacks, saloons, estates, pick-ups, jeeps and vans in muted paints, each a traffic car
/// with its body, its obstacle ray and its honk lights. The first six go out on level 1; the rest join later.
std::shared_ptr<const EnemyCarList> TrafficCars();

/// Glass and paint flying off where the player's car struck a traffic car.
Template HitBurst();

}  // namespace traffic_content
