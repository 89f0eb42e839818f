/*
 * Binds the save services into the container and later starts two of them. Inject must come first,
 * because Bind and Execute both use the container it fills in, and Execute can resolve only what
 * Bind has bound.
 */
#include "persistence/save/initialize_progress_task.h"

#include "engine/inject/container.h"
#include "engine/inject/injector.h"
#include "persistence/save/file_merger.h"
#include "persistence/save/file_type_registry.h"
#include "persistence/save/local_progress_storage.h"
#include "persistence/save/migration_json_converter.h"
#include "persistence/save/migrator_registry.h"
#include "persistence/save/progress_manager.h"
#include "persistence/save/progress_serializer.h"
#include "persistence/save/quarantine_processor.h"

namespace Velmora::SaveProgress {

void InitializeProgressTask::Inject(Injector& inject) {
    InitializationTask::Inject(inject);
    // Stays null until this runs, and neither Bind nor Execute checks it.
    inject(_container);
}

void InitializeProgressTask::BindProgressServices(Container& container) {
    container.BindTo<Velmora::Configs::ExtendedJsonConverter, MigrationJsonConverter>();
    container.Bind<MigratorRegistry>();
    container.Bind<QuarantineProcessor>();
    container.Bind<FileTypeRegistry>();
    container.Bind<FileMerger>();
    container.Bind<ProgressSerializer>();
    container.Bind<ProgressManager>();
    container.Bind<LocalProgressStorage>();
}

void InitializeProgressTask::Bind() {
    BindProgressServices(*_container);
}

Task<> InitializeProgressTask::Execute() {
    // The storage is awaited to its end before the manager starts; an exception here keeps the
    // manager from being initialized.
    co_await _container->Resolve<LocalProgressStorage>().Initialize();
    co_await _container->Resolve<ProgressManager>().Initialize();
}

}  // namespace Velmora::SaveProgress
