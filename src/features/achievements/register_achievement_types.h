#pragma once

namespace Achievements {

/// Adds the bills counter, the gameplay flag and their saved record to the type registry.
void RegisterTypes();

}  // namespace Achievements
