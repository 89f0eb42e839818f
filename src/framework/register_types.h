#pragma once

namespace Framework {

/// Adds the framework's lifetime types to the type registry and the lifetime hub. Once per process, before any hub is
/// made.
void RegisterTypes();

/// Hooks the framework into a new engine, before it enters its first scene: after that first load, the hub runs again
/// if an earlier engine stopped it, and the unit systems are made.
void InstallLoadHooks();

}  // namespace Framework
