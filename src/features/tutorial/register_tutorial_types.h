#pragma once

namespace Tutorial {

/// Adds the tutorial runner, its data, its steps, conditions and providers, and its scene parts to the type registry.
void RegisterTypes();

}  // namespace Tutorial
