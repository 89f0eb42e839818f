#pragma once

namespace Level {

/// Adds the level's classes and saved records to the type registry.
void RegisterTypes();

}  // namespace Level
