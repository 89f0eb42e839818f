#include "services/app/app_callbacks_behaviour.h"

#include "services/app/app_callbacks_provider.h"

void AppCallbacksBehaviour::OnPause(bool paused) {
    if (_provider) _provider->HandleApplicationPause(paused);
}

void AppCallbacksBehaviour::OnQuit() {
    if (_provider) _provider->HandleApplicationQuit();
}
