#pragma once

#include <set>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "services/app/app_event_listener.h"

class AppCallbacksBehaviour;
class Container;

class IAppCallbacksProvider {
public:
    virtual ~IAppCallbacksProvider() = default;
    /// Registers every role the object takes; a launch listener hears `OnAppLaunch` now.
    virtual void AddListener(IAppEventListener* listener) = 0;
    virtual void RemoveListener(IAppEventListener* listener) = 0;
};

/// Turns the engine's pause, resume and quit into calls on the services that listen for them. Services get no engine
/// callbacks of their own; this puts one object in the scene that does, and on start-up collects every listener the
/// container knows. Nothing is forwarded before `Initialize`. It holds the listeners but does not own them.
class AppCallbacksProvider final : public Object, public IInitializableAsync, public IAppCallbacksProvider {
public:
    Task<> Initialize() override;
    void AddListener(IAppEventListener* listener) override;
    void RemoveListener(IAppEventListener* listener) override;

    void Inject(Injector& inject) override;

    /// For the bridge. The first report of "not paused" after launch is not news, so the first event is a pause.
    void HandleApplicationPause(bool pauseStatus);
    void HandleApplicationQuit();

private:
    Container* _container = nullptr;
    std::set<IAppLaunchListener*> _launchListeners;
    std::vector<IAppQuitListener*> _quitListeners;
    std::vector<IAppPauseListener*> _pauseListeners;
    std::vector<IAppUnpauseListener*> _unpauseListeners;
    Ref<AppCallbacksBehaviour> _behaviour;
    bool _lastPauseState = false;
    bool _initialized = false;
};
