#include "services/app/app_callbacks_provider.h"

#include <algorithm>

#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "services/app/app_callbacks_behaviour.h"

namespace {

template <class Role>
void AddOnce(std::vector<Role*>& list, IAppEventListener* listener) {
    if (auto* role = dynamic_cast<Role*>(listener); role && std::ranges::find(list, role) == list.end())
        list.push_back(role);
}

template <class Role>
void RemoveFrom(std::vector<Role*>& list, IAppEventListener* listener) {
    if (auto* role = dynamic_cast<Role*>(listener)) std::erase(list, role);
}

}  // namespace

void AppCallbacksProvider::Inject(Injector& inject) {
    inject(_container);
}

Task<> AppCallbacksProvider::Initialize() {
    if (_initialized) return CompletedTask();
    SceneObject& bridge = Scenes::NewObject("[AppCallbacks]");
    bridge.KeepAcrossScenes();
    auto& behaviour = bridge.Add<AppCallbacksBehaviour>();
    behaviour.SetController(this);
    _behaviour = behaviour;
    for (IAppEventListener* listener : _container->ResolveAll<IAppEventListener>()) AddListener(listener);
    _initialized = true;
    return CompletedTask();
}

void AppCallbacksProvider::AddListener(IAppEventListener* listener) {
    if (!listener) return;
    AddOnce(_quitListeners, listener);
    AddOnce(_pauseListeners, listener);
    AddOnce(_unpauseListeners, listener);
    if (auto* launch = dynamic_cast<IAppLaunchListener*>(listener); launch && _launchListeners.insert(launch).second)
        launch->OnAppLaunch();
}

void AppCallbacksProvider::RemoveListener(IAppEventListener* listener) {
    if (!listener) return;
    RemoveFrom(_quitListeners, listener);
    RemoveFrom(_pauseListeners, listener);
    RemoveFrom(_unpauseListeners, listener);
    if (auto* launch = dynamic_cast<IAppLaunchListener*>(listener)) _launchListeners.erase(launch);
}

void AppCallbacksProvider::HandleApplicationPause(bool pauseStatus) {
    if (!_initialized || pauseStatus == _lastPauseState) return;
    _lastPauseState = pauseStatus;
    if (pauseStatus) {
        for (IAppPauseListener* listener : std::vector(_pauseListeners)) listener->OnPause();
    } else {
        for (IAppUnpauseListener* listener : std::vector(_unpauseListeners)) listener->OnUnpause();
    }
}

void AppCallbacksProvider::HandleApplicationQuit() {
    if (!_initialized) return;
    for (IAppQuitListener* listener : std::vector(_quitListeners)) listener->OnQuit();
}
