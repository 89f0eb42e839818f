#pragma once

#include <memory>
#include <vector>

#include "common/events/observable.h"
#include "engine/scene/component.h"

class ITutorialManager;

namespace Game::BackButton {

/// The device back key as an event that only the newest listener hears: screens subscribe while they are shown
/// (`AddListener(backButtonManager, action)`, kept in the screen's own group) and the key goes to the top-most one.
class IBackButtonManager : public Velmora::DisposableActions::IObservable<> {};

/// Hands the back key to the listener that subscribed last, unless a tutorial is playing. It lives on an object of its
/// own for the whole run. The same listener may be subscribed more than once, and must then be removed as often.
class BackButtonManager final : public Component, public IBackButtonManager {
public:
    void Inject(Injector& inject) override;

    void AddListener(std::shared_ptr<Velmora::DisposableActions::IObserver<>> observer) override;
    /// Removes the first entry of that listener; one that is not subscribed changes nothing.
    void RemoveListener(Velmora::DisposableActions::IObserver<>& observer) override;
    /// Notifies the last listener and no other; nothing without listeners.
    void Invoke() override;

    int Count() const { return int(_observers.size()); }
    /// For use without the container.
    void SetTutorialManager(ITutorialManager* tutorialManager) { _tutorialManager = tutorialManager; }

    void OnFrame() override;

private:
    ITutorialManager* _tutorialManager = nullptr;
    std::vector<std::shared_ptr<Velmora::DisposableActions::IObserver<>>> _observers;
};

}  // namespace Game::BackButton
