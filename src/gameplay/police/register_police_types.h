#pragma once

namespace GameplayPolice {

/// Adds the police chase's abilities and its settings to the type and lifetime registries.
void RegisterTypes();

}  // namespace GameplayPolice
