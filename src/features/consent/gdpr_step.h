#pragma once

#include "engine/reflect/describe.h"
#include "features/consent/base_step.h"

namespace UCM::Steps {

/// Shows the consent window to a player who has not accepted this version of the terms and privacy policy.
class GdprStep final : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext&) override { return true; }
    Task<> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                  UserConsentContext& context) override;
};
BOOST_DESCRIBE_STRUCT(GdprStep, (BaseStep), ())

}  // namespace UCM::Steps
