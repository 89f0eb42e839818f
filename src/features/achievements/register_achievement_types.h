#pragma once

namespace Achievements {

/// Adds the achievements, their handlers and provider, the bills counter and the gameplay flag to the type registry.
void RegisterTypes();

}  // namespace Achievements
