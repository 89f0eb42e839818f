#pragma once

#include "framework/update/time_manager.h"

/// The calls that registrants make on themselves: `EnableUpdates(*this)` in `OnActivated`, `DisableUpdates(*this)` in
/// `OnDeactivated`. Registration is unique per object and ignored once the update manager has stopped.
namespace Dunmarrow::TimeManagement::UpdatableExtensions {

inline void EnableUpdates(IUpdatable& updatable) {
    TimeManager::AddUpdatable(updatable);
}
inline void DisableUpdates(IUpdatable& updatable) {
    TimeManager::RemoveUpdatable(updatable);
}
inline void EnableLateUpdates(ILateUpdatable& updatable) {
    TimeManager::AddLateUpdatable(updatable);
}
inline void DisableLateUpdates(ILateUpdatable& updatable) {
    TimeManager::RemoveLateUpdatable(updatable);
}
inline void EnableFixedUpdates(IFixedUpdatable& updatable) {
    TimeManager::AddFixedUpdatable(updatable);
}
inline void DisableFixedUpdates(IFixedUpdatable& updatable) {
    TimeManager::RemoveFixedUpdatable(updatable);
}
inline void OnUpdate(IUpdatable& updatable) {
    updatable.OnUpdate();
}

}  // namespace Dunmarrow::TimeManagement::UpdatableExtensions
