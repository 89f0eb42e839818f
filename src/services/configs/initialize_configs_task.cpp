/*
 * Binds the configuration classes in the container and later loads the configs through the bound
 * provider. `Bind` has to come before `Execute`, which resolves what it bound.
 */
#include "services/configs/initialize_configs_task.h"

#include "engine/inject/container.h"
#include "engine/inject/injector.h"
#include "services/configs/config_provider.h"

namespace Velmora::Configs {

namespace {

// Takes the pointer twice because the interfaces do not derive from `Object`: a null entry and one
// whose cast to `Object` failed both throw.
const Type& ClassOf(const void* object, const Object* asObject) {
    if (!object || !asObject) throw NullReferenceException("a configuration start-up entry lists an empty object");
    return asObject->GetType();
}

}  // namespace

void InitializeConfigsTask::Inject(Injector& inject) {
    InitializationTask::Inject(inject);
    inject(_container);
}

void InitializeConfigsTask::Bind() {
    if (TypeMappings)
        _container->Bind(ClassOf(TypeMappings.get(), dynamic_cast<const Object*>(TypeMappings.get())),
                         As::InterfacesAndSelf);
    for (const auto& factory : AssetFactories)
        _container->Bind(ClassOf(factory.get(), dynamic_cast<const Object*>(factory.get())), As::InterfacesAndSelf);
    // Converters derive from `Object`, so they need no cast.
    for (const auto& converter : JsonConverters) _container->Bind(ClassOf(converter.get(), converter.get()));
    _container->Bind<ConfigProvider>();
}

Task<> InitializeConfigsTask::Execute() {
    return _container->Resolve<ConfigProvider>().Initialize();
}

}  // namespace Velmora::Configs
