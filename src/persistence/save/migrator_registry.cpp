/*
 * Builds the table of migration steps by record type on the first call to `Methods` and keeps it
 * from then on. `Inject` must come before that call, as `Build` uses the creator it fills in.
 */
#include "persistence/save/migrator_registry.h"

#include "common/factory/object_creator.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/reflect/type_registry.h"

namespace Velmora::SaveProgress {

MigratorRegistry::MigratorRegistry() = default;
MigratorRegistry::~MigratorRegistry() = default;

void MigratorRegistry::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_objectCreator);
}

const std::map<const Type*, std::vector<MigrationStep>>& MigratorRegistry::Methods() const {
    if (!_built) Build();
    return _methods;
}

void MigratorRegistry::Build() const {
    // Set before the scan, so a `Methods` call made while a migrator is being created gets the
    // table as filled so far instead of starting a second scan.
    _built = true;
    const Type& migratorType = TypeOf<IMigrator>();
    for (const Type* type : TypeRegistry::All()) {
        if (type == &migratorType || !type->IsA(migratorType) || !type->CanCreate()) continue;
        try {
            std::unique_ptr<Object> made = _objectCreator->CreateInjectedInstance(*type);
            auto& migrator = dynamic_cast<IMigrator&>(*made);
            const Type& dataType = migrator.DataType();
            if (_methods.contains(&dataType)) {
                Log::Error("[SaveProgress] Migrator {} is left out: {} has its migrations already.", type->Name(),
                           dataType.Name());
                continue;
            }
            std::vector<MigrationStep> steps = migrator.Steps();
            // A type without steps gets no entry, and its migrator is destroyed here.
            if (steps.empty()) continue;
            _methods.emplace(&dataType, std::move(steps));
            _migrators.push_back(std::move(made));
        } catch (const std::exception& error) {
            Log::Error("[SaveProgress] Migrator {} is left out: {}", type->Name(), error.what());
        }
    }
}

}  // namespace Velmora::SaveProgress
