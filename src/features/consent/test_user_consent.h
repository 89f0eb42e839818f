#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;

namespace UCM {

/// The consent flow on a screen of its own, to try it on a device apart from the game: it forgets the consent form's
/// answer and starts the flow as the game does, shows its settings button only while the privacy options may be
/// offered, and its buttons ask for the tracking status, the tracking prompt and the privacy-options form.
class TestUserConsent final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    void CheckAtt();
    void ShowAtt();
    void ShowCMP();
    void ShowCMPFromSettings();
    /// The same, for a button that waits until the form has closed.
    Task<> ShowCMPFromSettingsAwaited();

    Ref<SceneObject> settingsButton;
};

}  // namespace UCM
