#pragma once

namespace FlowLevel {

/// Adds the level's heads-up display, the result screen and the top bar to the type registry.
void RegisterTypes();

}  // namespace FlowLevel
