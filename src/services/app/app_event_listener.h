#pragma once

/// The roles a service takes to hear the application's moments from `AppCallbacksProvider`; any combination.
class IAppEventListener {
public:
    virtual ~IAppEventListener() = default;
};

class IAppLaunchListener : public virtual IAppEventListener {
public:
    /// Once per registration, at once: there is no later launch moment.
    virtual void OnAppLaunch() = 0;
};

class IAppPauseListener : public virtual IAppEventListener {
public:
    virtual void OnPause() = 0;
};

class IAppUnpauseListener : public virtual IAppEventListener {
public:
    virtual void OnUnpause() = 0;
};

class IAppQuitListener : public virtual IAppEventListener {
public:
    virtual void OnQuit() = 0;
};
