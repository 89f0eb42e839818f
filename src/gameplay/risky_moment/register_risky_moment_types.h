#pragma once

namespace GameplayRiskyMoment {

/// Adds the near-miss zones, the popups and their pictures' config to the type registry.
void RegisterTypes();

}  // namespace GameplayRiskyMoment
