/*
 * Looks up a service in the container by the class name in `Manager` and returns that service's
 * own start-up task to be awaited. An empty name, an unknown class or a service without the
 * asynchronous interface throws, while a class that resolves to nothing counts as done.
 */
#include "services/initialization/initialize_manager_task.h"

#include <fmt/format.h>

#include "common/initialization/initializable_async.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type_registry.h"

std::string InitializeManagerTask::Name() const {
    if (Manager.empty()) return "Null";
    if (const Type* type = TypeRegistry::Find(Manager)) return std::string(type->ShortName());
    // An unregistered "Game.Foo" gives "Foo". Without a dot, `rfind` returns npos, adding 1 wraps
    // to 0, and the whole text is kept.
    return Manager.substr(Manager.rfind('.') + 1);
}

void InitializeManagerTask::Inject(Injector& inject) {
    InitializationTask::Inject(inject);
    inject(_container);
}

Task<> InitializeManagerTask::Execute() {
    if (Manager.empty()) throw NullReferenceException("A start-up entry names no service.");
    const Type* type = TypeRegistry::Find(Manager);
    if (!type) throw ArgumentException(fmt::format("The start-up entry names '{}', which is no known class.", Manager));
    Object* service = _container->TryResolve(*type);
    if (!service) return CompletedTask();
    auto* initializable = dynamic_cast<IInitializableAsync*>(service);
    if (!initializable)
        throw InvalidCastException(fmt::format("'{}' has no asynchronous start-up to run.", type->Name()));
    return initializable->Initialize();
}
