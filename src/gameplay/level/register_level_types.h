#pragma once

namespace GameplayLevel {

/// Adds the level builder, the segments, their paths and guide lines, the check points, the saved level progress and
/// the game loader to the type registry.
void RegisterTypes();

}  // namespace GameplayLevel
