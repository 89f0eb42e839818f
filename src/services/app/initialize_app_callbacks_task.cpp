#include "services/app/initialize_app_callbacks_task.h"

#include "engine/inject/injector.h"
#include "services/app/app_callbacks_provider.h"

void InitializeAppCallbacksTask::Inject(Injector& inject) {
    InitializationTask::Inject(inject);
    inject(_container);
}

Task<> InitializeAppCallbacksTask::Execute() {
    auto* provider = dynamic_cast<IInitializableAsync*>(&_container->Resolve(TypeOf<IAppCallbacksProvider>()));
    if (!provider) throw InvalidCastException("The application callbacks provider has no start-up to run.");
    return provider->Initialize();
}
