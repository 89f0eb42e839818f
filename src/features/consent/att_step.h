#pragma once

#include "engine/reflect/describe.h"
#include "features/consent/base_step.h"

namespace UCM::Steps {

/// Asks for app tracking where the system has a tracking dialog. This device has none, so the step never runs in the
/// flow and, asked directly, only logs.
class AttStep : public BaseStep {
public:
    /// Where the dialog exists: show it only when a feature asks, not at start-up.
    bool callAttOnlyOnDemand = false;

    bool IsStepReadyToDo(const UserConsentContext&) override { return false; }
    Task<> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                  UserConsentContext& context) override;
};
BOOST_DESCRIBE_STRUCT(AttStep, (BaseStep), (callAttOnlyOnDemand))

}  // namespace UCM::Steps
