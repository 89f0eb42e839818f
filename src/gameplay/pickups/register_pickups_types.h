#pragma once

namespace GameplayPickups {

/// Adds the keys, the bills and their effects to the type registry.
void RegisterTypes();

}  // namespace GameplayPickups
