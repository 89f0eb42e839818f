#pragma once

#include <atomic>
#include <functional>

#include "engine/scene/component.h"

namespace UCM {

/// Hands the privacy-options form's result to the main thread: the form may answer on a thread of its own, which
/// only sets the result here; after the frame's updates the callback hears it and the relay goes away.
class SettingsCMPMainThreadCallbackDispatcher final : public Component {
public:
    void SetCallback(std::function<void(bool)> callback) { _callback = std::move(callback); }
    void SetReadyToCallback(bool result);

    void OnLateFrame() override;

private:
    std::function<void(bool)> _callback;
    // Set from the form's thread, read on the main thread.
    std::atomic<bool> _result = false;
    std::atomic<bool> _ready = false;
};

}  // namespace UCM
