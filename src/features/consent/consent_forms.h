#pragma once

#include "engine/core/object.h"
#include "flow/ui/consent_forms.h"

namespace UCM {

/// The settings' privacy buttons as the consent manager answers them.
class ConsentForms final : public Object, public Game::UI::IConsentForms {
public:
    bool NeedShowCmpButton() override;
    void ShowCmpFromSettings() override;
    void ShowGdprWindowFromSettings() override;
};

}  // namespace UCM
