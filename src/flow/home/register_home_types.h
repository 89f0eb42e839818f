#pragma once

namespace FlowHome {

/// Adds the home overlay, the car claim, the key box and chest room, and the local experiments to the type registry.
void RegisterTypes();

}  // namespace FlowHome
