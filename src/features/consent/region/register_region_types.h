#pragma once

namespace UCM::RegionUtility {

/// Adds the classes of the country lookup that data may name to the type registry.
void RegisterTypes();

}  // namespace UCM::RegionUtility
