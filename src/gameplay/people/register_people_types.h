#pragma once

namespace GameplayPeople {

/// Adds the pick-up points, the passengers and the run's data to the type registry.
void RegisterTypes();

}  // namespace GameplayPeople
