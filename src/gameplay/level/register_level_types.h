#pragma once

namespace GameplayLevel {

/// Adds the level builder, the segments, their paths and guide lines, and the check points to the type registry.
void RegisterTypes();

}  // namespace GameplayLevel
