#pragma once

namespace Game::UI {

/// What the privacy buttons need of the consent manager: whether this player needs the privacy-options form, and
/// the two forms, which open and return at once.
class IConsentForms {
public:
    virtual ~IConsentForms() = default;
    virtual bool NeedShowCmpButton() = 0;
    virtual void ShowCmpFromSettings() = 0;
    virtual void ShowGdprWindowFromSettings() = 0;
};

}  // namespace Game::UI
