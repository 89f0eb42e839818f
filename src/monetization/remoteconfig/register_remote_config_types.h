#pragma once

namespace Game::RemoteConfig {

/// Adds the remote configuration service to the type registry.
void RegisterTypes();

}  // namespace Game::RemoteConfig
