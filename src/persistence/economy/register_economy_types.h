#pragma once

namespace Persistence {

/// Adds the wallet, inventory and reward classes that data may name to the type registry.
void RegisterEconomyTypes();

}  // namespace Persistence
