#pragma once

#include "engine/reflect/describe.h"
#include "features/consent/base_step.h"

namespace UCM::Steps {

/// Finds out, alongside the other steps, whether this player must answer the consent form: the country and the list
/// of countries that need it, then the consent-form SDK's answer. The consent-form step waits for what it decides.
class InitStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingInit = 15;

    bool IsStepReadyToDo(const UserConsentContext&) override { return true; }
    Task<> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                  UserConsentContext& context) override;

private:
    struct Run;
};
BOOST_DESCRIBE_STRUCT(InitStep, (BaseStep), ())

}  // namespace UCM::Steps
