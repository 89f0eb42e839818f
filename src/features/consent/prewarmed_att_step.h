#pragma once

#include "engine/reflect/describe.h"
#include "features/consent/att_step.h"

namespace UCM {

/// The system's tracking status, as the tracking dialog reports it.
enum class ATTManagerAuthorizationStatus { NotDetermined = 0, Authorised = 1, Denied = 2, Restricted = 3 };
const char* NameOf(ATTManagerAuthorizationStatus status);

}  // namespace UCM

namespace UCM::Steps {

/// The tracking step that a feature asks for later, with a look at the system's status first: it asks only a player
/// the system has not decided for. This device reports tracking as allowed, so it shows nothing.
class PrewarmedAttStep final : public AttStep {
public:
    Task<> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                  UserConsentContext& context) override;

    ATTManagerAuthorizationStatus LastStatus() const { return _lastStatus; }

private:
    Task<bool> Prewarm(const UserConsentContext& context);

    ATTManagerAuthorizationStatus _lastStatus = ATTManagerAuthorizationStatus::NotDetermined;
};
BOOST_DESCRIBE_STRUCT(PrewarmedAttStep, (AttStep), ())

}  // namespace UCM::Steps
