#pragma once

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace UCM {

class UserConsentContext;
class UserConsentLocalization;
class UserConsentSettings;

/// One step of the consent flow, a configuration entry of the consent settings.
class BaseStep : public Object {
public:
    /// Whether the step runs in this flow.
    virtual bool IsStepReadyToDo(const UserConsentContext& context) = 0;
    /// Ends when the step is over.
    virtual Task<> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                          UserConsentContext& context) = 0;
};
BOOST_DESCRIBE_STRUCT(BaseStep, (Object), ())

}  // namespace UCM
