#pragma once

#include <string>

#include "services/initialization/initialization_task.h"

namespace Game {

/// Hands the push-messaging token to the attribution SDK, which needs it to notice an uninstall. It asks for the
/// token and goes on at once: the token arrives when it arrives, and a later one is handed on too.
class AFUninstallInitializationTask final : public InitializationTask {
public:
    std::string Name() const override { return "AF Uninstall"; }
    void Bind() override {}
    Task<> Execute() override;

private:
    static void OnTokenReceived(const std::string& token);
};
BOOST_DESCRIBE_STRUCT(AFUninstallInitializationTask, (InitializationTask), ())

}  // namespace Game
