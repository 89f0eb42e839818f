#pragma once

namespace GameplayInvestors {

/// Adds the investors' settings, their offer, their counter and their goodbye panel to the type registry.
void RegisterTypes();

}  // namespace GameplayInvestors
