#pragma once

namespace Game::UI {

/// The one vibration the screens ask for; the haptic service plays it only while vibration is on.
class IUiHaptics {
public:
    virtual ~IUiHaptics() = default;
    virtual void MediumImpact() = 0;
};

}  // namespace Game::UI
