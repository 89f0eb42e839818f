/*
 * Chooses the loading screen's city picture from the saved level. TryShow runs once on creation
 * and again on progress reports from the start-up list, giving up quietly until the save service
 * can answer. Once the level is known, the picture and its frame appear, a flag blocks further
 * tries and the listener is dropped.
 */
#include "flow/startup/loading_city_picture.h"

#include "common/events/observable_extensions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "flow/level/show_sprite.h"
#include "gameplay/level/city_of_level.h"
#include "gameplay/level/level_progress_manager.h"
#include "persistence/save/progress_interfaces.h"
#include "persistence/save/save_file_format.h"
#include "services/initialization/initialization_manager.h"

using namespace Velmora::DisposableActions;
using Velmora::SaveProgress::IProgressManager;

void LoadingCityPicture::Inject(Injector& inject) {
    inject(_initializationManager, _container);
}

void LoadingCityPicture::OnCreate() {
    if (frame) frame->SetActive(false);
    Ref<LoadingCityPicture> self = this;
    AddTo(AddListener(_initializationManager->OnProgressChanged(),
                      [self](float) {
                          if (self) self->TryShow();
                      }),
          _disposable);
    // The saves may be open already, so the first try does not wait for a progress report.
    TryShow();
}

void LoadingCityPicture::OnDestroy() {
    _disposable.Dispose();
}

void LoadingCityPicture::TryShow() {
    if (_shown || !_container) return;
    // Looked up at each try instead of being injected, because the service may not be available
    // yet when this object is created.
    auto* saves = _container->TryResolve<IProgressManager>();
    // Until the saves are open the save service knows neither a first launch nor its own record.
    if (!saves || !(saves->FirstLaunch() || saves->HasKey(Velmora::SaveProgress::SaveFileFormat::MainSaveKey))) return;
    // Stays 1 on a first launch or when the saves hold no level record.
    int level = 1;
    try {
        std::shared_ptr<LevelProgressManager::PersistentData> saved;
        if (saves->TryGetValue(LevelProgressManager::SAVE_KEY, saved) && saved) level = saved->CurrentLevel;
    } catch (const std::exception& error) {
        // The level service reports a damaged record itself; the screen only goes without its picture.
        Log::Warning("[LoadingCityPicture] The saved level cannot be read: {}", error.what());
        _shown = true;
        return;
    }
    _shown = true;
    const int city = int(CityOfLevel(level));
    // A city beyond the end of the list, such as index 3 with three pictures, leaves the image
    // unchanged, while the frame still shows.
    if (picture && city < int(cityPictures.size())) ShowSprite(*picture, cityPictures[city]);
    if (frame) frame->SetActive(true);
    _disposable.Dispose();
}
