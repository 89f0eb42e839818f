#pragma once

#include "engine/reflect/describe.h"
#include "features/consent/base_step.h"

namespace UCM::Steps {

/// The privacy-options form, opened from the settings, where a player changes the consent form's answer.
class SettingsCmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingFormLoad = 20;

    /// Whether the SDK says this player has privacy options.
    bool IsStepReadyToDo(const UserConsentContext& context) override;
    Task<> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                  UserConsentContext& context) override;

    /// One form at a time, whoever asks.
    static bool IsShowing();

private:
    struct Run;
};
BOOST_DESCRIBE_STRUCT(SettingsCmpStep, (BaseStep), ())

}  // namespace UCM::Steps
