#pragma once

namespace FlowHud {

/// Adds the check-point banner, the world-space canvases and the police chase view to the type registry.
void RegisterTypes();

}  // namespace FlowHud
