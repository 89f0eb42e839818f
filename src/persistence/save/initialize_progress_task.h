#pragma once

#include "services/initialization/initialization_task.h"

class Container;

namespace Velmora::SaveProgress {

/// The start-up entry of a game that saves on the device only: it binds the save service with everything it stands
/// on, then loads the save folder and starts the service. Sign-in must have settled before it runs, since the folder
/// is the current account's.
class InitializeProgressTask : public InitializationTask {
public:
    std::string Name() const override { return "Initialize progress"; }
    void Inject(Injector& inject) override;
    void Bind() override;
    Task<> Execute() override;

    /// The save service, its serializer, merger, quarantine and migrations, and the device's save folder, in the order
    /// the service expects to receive them.
    static void BindProgressServices(Container& container);

    BOOST_DESCRIBE_CLASS(InitializeProgressTask, (InitializationTask), (), (), ())

protected:
    Container* _container = nullptr;
};

}  // namespace Velmora::SaveProgress
