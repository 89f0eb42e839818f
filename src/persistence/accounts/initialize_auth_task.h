#pragma once

#include "services/initialization/initialization_task.h"

class Container;

namespace Velmora::Auth {

/// The start-up entry that binds the sign-in service and its providers, then settles who is playing: the save
/// folder and the cloud depend on it, so it runs before the saves.
class InitializeAuthTask final : public InitializationTask {
public:
    std::string Name() const override { return "Initialize authentication"; }
    void Inject(Injector& inject) override;
    /// The platform's game services first: the sign-in service takes the first provider that is neither the guest
    /// nor the offline one as the account to sign in to.
    void Bind() override;
    Task<> Execute() override;

    BOOST_DESCRIBE_CLASS(InitializeAuthTask, (InitializationTask), (), (), ())

private:
    Container* _container = nullptr;
};

}  // namespace Velmora::Auth
