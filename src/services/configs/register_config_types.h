#pragma once

namespace Services {
/// The configuration, asset, audio and balance-table classes that data may name.
void RegisterConfigTypes();
}  // namespace Services
