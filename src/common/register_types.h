#pragma once

namespace Common {

/// Adds the classes of `common/` that data may name to the type registry.
void RegisterTypes();

}  // namespace Common
