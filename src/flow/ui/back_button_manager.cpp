/*
 * Keeps the back-key listeners in a vector used as a stack: subscribing adds at the end, and a key
 * press notifies the entry at the end. OnFrame polls the input and goes on to Invoke, which can
 * also be called directly and then skips the tutorial check.
 */
#include "flow/ui/back_button_manager.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/inject/injector.h"
#include "features/tutorial/tutorial_manager.h"

namespace Game::BackButton {

void BackButtonManager::Inject(Injector& inject) {
    inject.Optional(_tutorialManager);
}

void BackButtonManager::AddListener(std::shared_ptr<Velmora::DisposableActions::IObserver<>> observer) {
    _observers.push_back(std::move(observer));
}

// Matches by address from the oldest entry on: with A, B, A subscribed, removing A leaves B, A.
void BackButtonManager::RemoveListener(Velmora::DisposableActions::IObserver<>& observer) {
    auto found =
        std::find_if(_observers.begin(), _observers.end(), [&](const auto& each) { return each.get() == &observer; });
    if (found != _observers.end()) _observers.erase(found);
}

void BackButtonManager::Invoke() {
    if (_observers.empty()) return;
    // The handler may withdraw itself while it runs; it stays alive until it has returned.
    std::shared_ptr<Velmora::DisposableActions::IObserver<>> last = _observers.back();
    last->OnNotify();
}

void BackButtonManager::OnFrame() {
    if (!Input::BackThisFrame() || _observers.empty()) return;
    // Without a tutorial manager the key is never held back.
    if (_tutorialManager && _tutorialManager->IsPlaying()) return;
    Invoke();
}

}  // namespace Game::BackButton
