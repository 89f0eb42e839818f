#pragma once

namespace Pending {

/// Adds the stand-ins for the features the game does not have yet to the type registry.
void RegisterTypes();

}  // namespace Pending
