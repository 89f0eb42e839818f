#pragma once

#include "engine/reflect/describe.h"
#include "features/consent/base_step.h"

namespace UCM::Steps {

/// Shows the consent form at start-up to a player who must answer it, once the init step has found that out.
class CmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20;

    bool IsStepReadyToDo(const UserConsentContext&) override { return true; }
    Task<> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                  UserConsentContext& context) override;

private:
    struct Run;
};
BOOST_DESCRIBE_STRUCT(CmpStep, (BaseStep), ())

}  // namespace UCM::Steps
