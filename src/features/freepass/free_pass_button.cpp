/*
 * Opens the free pass window on a click and shows or hides its own object as the offer opens and
 * closes. The subscriptions last until destruction, not just while the object is active, so a
 * hidden button can still be brought back by the manager's event.
 */
#include "features/freepass/free_pass_button.h"

#include "common/events/observable_extensions.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "features/freepass/free_pass_control.h"
#include "features/freepass/free_pass_manager.h"
#include "flow/level/game_canvas_control.h"

using namespace Velmora::DisposableActions;

void FreePassButton::Inject(Injector& inject) {
    inject.Optional(_freePassManager);
}

void FreePassButton::OnCreate() {
    if (button)
        AddTo(AddListener(*button,
                          [] {
                              // Looked up at each click, so the button can exist before the window
                              // does; a missing link makes the click do nothing.
                              Ref<GameCanvasControl> hud = GameCanvasControl::Instance();
                              if (!hud || !hud->FreePassControl) return;
                              if (Ref<FreePassControl> window = hud->FreePassControl->Get<FreePassControl>())
                                  window->Show();
                          }),
              _subscriptions);
    if (!_freePassManager) {
        Owner().SetActive(false);
        return;
    }
    AddTo(AddListener(_freePassManager->OnActivated(), [this] { Owner().SetActive(true); }), _subscriptions);
    AddTo(AddListener(_freePassManager->OnDeactivated(), [this] { Owner().SetActive(false); }), _subscriptions);
    // The events report only changes, so the present state has to be read once.
    Owner().SetActive(_freePassManager->IsActiveOffer());
}

void FreePassButton::OnDestroy() {
    _subscriptions.Dispose();
}
