#include "flow/ui/exit_to_menu_popup.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "flow/ui/back_button_manager.h"
#include "framework/update/time_manager.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/level/game_loader.h"

namespace GameUI {

using namespace Velmora::DisposableActions;

void ExitToMenuPopup::Inject(Injector& inject) {
    inject(_backButtonManager);
}

void ExitToMenuPopup::OnCreate() {
    if (_exitButton) AddTo(AddListener(*_exitButton, [this] { ExitToMenu(); }), _buttons);
    if (_continueButton) AddTo(AddListener(*_continueButton, [this] { Hide(); }), _buttons);
}

void ExitToMenuPopup::OnDestroy() {
    _backButtonDisposable.Dispose();
    // A popup that goes with its scene while it shows must not leave the next scene frozen.
    if (_freezing) Dunmarrow::TimeManagement::TimeManager::RemoveTimeScaleModifier(*this);
    _freezing = false;
    _buttons.Dispose();
}

bool ExitToMenuPopup::IsShown() const {
    return popup && popup->ActiveSelf();
}

void ExitToMenuPopup::Show() {
    if (popup) popup->SetActive(true);
    if (!_freezing) Dunmarrow::TimeManagement::TimeManager::AddTimeScaleModifier(*this);
    _freezing = true;
    // A second press while it shows goes to the popup's own listener, so it never registers twice.
    _backButtonDisposable.Dispose();
    AddTo(AddListener(*_backButtonManager, [this] { Hide(); }), _backButtonDisposable);
}

void ExitToMenuPopup::Hide() {
    _backButtonDisposable.Dispose();
    if (_freezing) Dunmarrow::TimeManagement::TimeManager::RemoveTimeScaleModifier(*this);
    _freezing = false;
    if (popup) popup->SetActive(false);
}

void ExitToMenuPopup::ExitToMenu() {
    Hide();
    if (Ref<AudioManagerOld> sound = AudioManagerOld::Instance()) sound->StopPlayingLoop();
    // The level starts again from the home overlay; the reload clears the turn-left flag.
    if (Ref<GameLoader> loader = GameLoader::Instance()) loader->LaunchGame(true);
}

}  // namespace GameUI
