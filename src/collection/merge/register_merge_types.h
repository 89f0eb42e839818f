#pragma once

namespace Merge {

/// The merge board's classes, for the type registry.
void RegisterTypes();

}  // namespace Merge
