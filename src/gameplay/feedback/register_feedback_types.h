#pragma once

namespace GameplayFeedback {

/// Adds the sound player, the engine note's pieces, the haptics, the indicators, the passenger bar, the cash pop-up
/// and the visibility probe to the type registry.
void RegisterTypes();

}  // namespace GameplayFeedback
