#pragma once

namespace GameplayTurnLeft {

/// Adds the bonus crossing's pieces, its saved progress and its level choice to the type registry.
void RegisterTypes();

}  // namespace GameplayTurnLeft
