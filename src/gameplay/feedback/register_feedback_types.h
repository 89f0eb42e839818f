#pragma once

namespace GameplayFeedback {

/// Adds the indicators, the passenger bar, the cash pop-up and the visibility probe to the type registry.
void RegisterTypes();

}  // namespace GameplayFeedback
