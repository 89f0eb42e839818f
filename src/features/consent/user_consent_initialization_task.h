#pragma once

#include <string>

#include "services/initialization/initialization_task.h"

namespace UCM {

/// The start-up entry that runs the consent flow, in the ad-free mode when the game is ad-free, and then hands the
/// player's acceptance to the ad network as its user-consent flag. Start-up waits for it, so the entries after it
/// run with the consent known.
class UserConsentInitializationTask final : public InitializationTask {
public:
    std::string Name() const override { return "User Consent"; }
    void Bind() override {}
    Task<> Execute() override;

private:
    bool _completed = false;
};
BOOST_DESCRIBE_STRUCT(UserConsentInitializationTask, (InitializationTask), ())

}  // namespace UCM
