/*
 * Binds the save and cloud services, then starts them one after another, each awaited to its end
 * before the next begins.
 */
#include "persistence/accounts/initialize_cloud_progress_task.h"

#include "engine/inject/container.h"
#include "persistence/accounts/cloud_progress_updater.h"
#include "persistence/accounts/game_services_progress_storage.h"
#include "persistence/save/local_progress_storage.h"
#include "persistence/save/progress_manager.h"

namespace Velmora::CloudSaveProgress {

void InitializeCloudProgressTask::Bind() {
    BindProgressServices(*_container);
    _container->Bind<GameServicesProgressStorage>();
    _container->Bind<CloudProgressUpdater>();
}

Task<> InitializeCloudProgressTask::Execute() {
    co_await _container->Resolve<Velmora::SaveProgress::LocalProgressStorage>().Initialize();
    // Must end before the updater runs, which asks this storage whether it has synchronised;
    // without an answer this step can take the full start-up limit.
    co_await _container->Resolve<GameServicesProgressStorage>().Initialize();
    co_await _container->Resolve<CloudProgressUpdater>().Initialize();
    co_await _container->Resolve<Velmora::SaveProgress::ProgressManager>().Initialize();
}

}  // namespace Velmora::CloudSaveProgress
