/*
 * Carries one bool across threads into the frame loop, then destroys its own scene object.
 */
#include "features/consent/settings_cmp_main_thread_callback_dispatcher.h"

#include "engine/scene/scene_object.h"

namespace UCM {

void SettingsCMPMainThreadCallbackDispatcher::SetReadyToCallback(bool result) {
    _result.store(result, std::memory_order_relaxed);
    // Stored after the result with release order, so the thread that acquires the flag also sees
    // the result.
    _ready.store(true, std::memory_order_release);
}

void SettingsCMPMainThreadCallbackDispatcher::OnLateFrame() {
    if (!_ready.exchange(false, std::memory_order_acquire)) return;
    if (_callback) _callback(_result.load(std::memory_order_relaxed));
    Owner().Destroy();
}

}  // namespace UCM
