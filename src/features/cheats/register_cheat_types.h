#pragma once

namespace Cheats {

/// Adds the debug panel, the cheat tabs and managers and the debug overlays to the type registry.
void RegisterTypes();

}  // namespace Cheats
