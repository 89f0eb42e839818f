/*
 * Lists the classes of sign-in and cloud progress for the type registry, one Add call per class,
 * with the save config and the device's storage among them. Only types are named here; no object
 * is passed in.
 */
#include "persistence/accounts/register_account_types.h"

#include "engine/reflect/type_registry.h"
#include "persistence/accounts/auth_manager.h"
#include "persistence/accounts/auth_manager_config.h"
#include "persistence/accounts/cloud_progress_updater.h"
#include "persistence/accounts/game_services_auth_provider.h"
#include "persistence/accounts/game_services_progress_storage.h"
#include "persistence/accounts/guest_auth_provider.h"
#include "persistence/accounts/initialize_auth_task.h"
#include "persistence/accounts/initialize_cloud_progress_task.h"
#include "persistence/accounts/offline_auth_provider.h"
#include "persistence/save/local_progress_storage.h"
#include "persistence/save/progress_config.h"

// A class that the two start-up tasks come to bind, or a new config of this folder, needs its own
// line here.
void Persistence::RegisterAccountTypes() {
    TypeRegistry::Add<Velmora::Auth::AuthManagerConfig>();
    TypeRegistry::Add<Velmora::Auth::GameServicesAuthProvider>();
    TypeRegistry::Add<Velmora::Auth::GuestAuthProvider>();
    TypeRegistry::Add<Velmora::Auth::OfflineAuthProvider>();
    TypeRegistry::Add<Velmora::Auth::AuthManager>();
    TypeRegistry::Add<Velmora::CloudSaveProgress::GameServicesProgressStorage>();
    TypeRegistry::Add<Velmora::CloudSaveProgress::CloudProgressUpdater>();
    // The device's save folder belongs to the save service's folder but is registered here, with its config.
    TypeRegistry::Add<Velmora::SaveProgress::ProgressConfig>();
    // InitializeCloudProgressTask resolves this storage before the others, and
    // CloudProgressUpdater compares it with the cloud.
    TypeRegistry::Add<Velmora::SaveProgress::LocalProgressStorage>();
    TypeRegistry::Add<Velmora::Auth::InitializeAuthTask>();
    TypeRegistry::Add<Velmora::CloudSaveProgress::InitializeCloudProgressTask>();
}
