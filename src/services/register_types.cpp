/*
 * Hands the classes of this folder to the type registry in one call: first the start-up tasks with
 * their config and manager, then the services, and last whatever the configs' own function
 * registers. Classes are passed as template arguments, with no object given, so a new one needs
 * both its header included above and a line here.
 */
#include "services/register_types.h"

#include "engine/reflect/type_registry.h"
#include "services/app/app_callbacks_provider.h"
#include "services/app/application_identity_manager.h"
#include "services/app/initialize_app_callbacks_task.h"
#include "services/app/internet_connection_manager.h"
#include "services/configs/register_config_types.h"
#include "services/initialization/empty_task.h"
#include "services/initialization/initialization_config.h"
#include "services/initialization/initialization_manager.h"
#include "services/initialization/initialize_manager_task.h"
#include "services/initialization/old_manager_initialization_task.h"
#include "services/initialization/parallel_initialization_task.h"
#include "services/initialization/sequence_initialization_task.h"
#include "services/time/time_manager.h"

void Services::RegisterTypes() {
    TypeRegistry::Add<InitializationTask>();
    TypeRegistry::Add<CompositeInitializationTask>();
    TypeRegistry::Add<SequenceInitializationTask>();
    TypeRegistry::Add<ParallelInitializationTask>();
    TypeRegistry::Add<InitializeManagerTask>();
    TypeRegistry::Add<EmptyTask>();
    TypeRegistry::Add<OldManagerInitializationTask>();
    TypeRegistry::Add<InitializeAppCallbacksTask>();
    TypeRegistry::Add<InitializationConfig>();
    TypeRegistry::Add<InitializationManager>();

    // These are services rather than start-up tasks; a new service of this folder belongs in this
    // group.
    TypeRegistry::Add<AppCallbacksProvider>();
    TypeRegistry::Add<ApplicationIdentityManager>();
    TypeRegistry::Add<InternetConnectionManager>();
    TypeRegistry::Add<Velmora::Time::TimeManager>();

    // Config classes are left to their own function, so callers of RegisterTypes need no second
    // call for them.
    RegisterConfigTypes();
}
