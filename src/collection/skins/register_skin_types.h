#pragma once

namespace Skins {

/// Adds the car-skin service and its saved record to the type registry.
void RegisterTypes();

}  // namespace Skins
