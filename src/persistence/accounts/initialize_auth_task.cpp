/*
 * Binds the three providers and the manager that chooses among them, then hands start-up over to
 * that manager.
 */
#include "persistence/accounts/initialize_auth_task.h"

#include "engine/inject/container.h"
#include "engine/inject/injector.h"
#include "persistence/accounts/auth_manager.h"
#include "persistence/accounts/game_services_auth_provider.h"
#include "persistence/accounts/guest_auth_provider.h"
#include "persistence/accounts/offline_auth_provider.h"

namespace Velmora::Auth {

void InitializeAuthTask::Inject(Injector& inject) {
    // The override replaces the base's injection, so the base must be called for its own
    // dependencies to be filled.
    InitializationTask::Inject(inject);
    inject(_container);
}

void InitializeAuthTask::Bind() {
    _container->Bind<GameServicesAuthProvider>();
    _container->Bind<GuestAuthProvider>();
    _container->Bind<OfflineAuthProvider>();
    _container->Bind<AuthManager>();
}

Task<> InitializeAuthTask::Execute() {
    // The manager's own task is returned, so this entry finishes exactly when sign-in is settled.
    return _container->Resolve<AuthManager>().Initialize();
}

}  // namespace Velmora::Auth
