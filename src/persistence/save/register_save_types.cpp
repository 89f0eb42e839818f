/*
 * Adds the save service's classes to the type registry in one call. None of the registrations uses
 * the result of another, but a lookup that relies on them has to come after the call.
 */
#include "persistence/save/register_save_types.h"

#include "engine/reflect/type_registry.h"
#include "persistence/save/file_type_registry.h"
#include "persistence/save/initialize_progress_task.h"
#include "persistence/save/migration_json_converter.h"
#include "persistence/save/progress_container.h"
#include "persistence/save/progress_manager.h"
#include "persistence/save/progress_serializer.h"
#include "persistence/save/quarantine_processor.h"
#include "persistence/save/stable_app_version_config.h"

namespace Velmora::SaveProgress {

void RegisterSaveTypes() {
    TypeRegistry::Add<ProgressManager>();
    // The nested data class gets a registration of its own, apart from the class that encloses it.
    TypeRegistry::Add<ProgressManager::PersistentData>();
    TypeRegistry::Add<ProgressContainer>();
    TypeRegistry::Add<ProgressSerializer>();
    TypeRegistry::Add<MigrationJsonConverter>();
    TypeRegistry::Add<QuarantineProcessor>();
    TypeRegistry::Add<FileTypeRegistry>();
    TypeRegistry::Add<StableAppVersionConfig>();
    TypeRegistry::Add<InitializeProgressTask>();
}

}  // namespace Velmora::SaveProgress
