#pragma once

#include "common/events/composite_disposable.h"
#include "engine/scene/component.h"

namespace Analytics {
class IGameAnalytics;
}
namespace Velmora::Ads {
class IAdFreeMode;
}
namespace Game::UI {
class IConsentForms;
}

namespace Game::UI::Components {

/// The two privacy buttons of the settings: the privacy-options form, needed only by some players and never in the
/// ad-free mode, and the consent window, always there.
class PrivacyButtonControl final : public Component {
public:
    /// The privacy-options button when true, the consent-window button when false.
    bool isCMPButton = false;

    void Inject(Injector& inject) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClick();

private:
    void Refresh();

    ::Analytics::IGameAnalytics* _analytics = nullptr;
    Velmora::Ads::IAdFreeMode* _adFreeMode = nullptr;
    IConsentForms* _consentForms = nullptr;
    Velmora::DisposableActions::CompositeDisposable _disposables;
};

}  // namespace Game::UI::Components
