#pragma once

namespace GameplayTraffic {

/// Adds the lanes, the traffic cars and the route gates to the type registry.
void RegisterTypes();

}  // namespace GameplayTraffic
