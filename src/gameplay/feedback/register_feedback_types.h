#pragma once

namespace Game::Feedback {

/// Adds the sound player, the engine note's pieces and the haptics to the type registry.
void RegisterTypes();

}  // namespace Game::Feedback
