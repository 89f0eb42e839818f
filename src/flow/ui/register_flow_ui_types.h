#pragma once

namespace Game::FlowUi {

/// Adds the settings, messages, back key and common screen pieces to the type registry.
void RegisterTypes();

}  // namespace Game::FlowUi
