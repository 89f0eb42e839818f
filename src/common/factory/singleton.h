#pragma once

#include "engine/engine.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

/// The base of components that exist once per application and are reached through `Instance`: found in the loaded
/// scenes or made on a new object named after the class. Later copies remove their own objects. Once the application
/// has begun to quit, `Instance` answers none.
///
///     class TimerManager : public Singleton<TimerManager> { ... };
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (!Engine::Exists() || Quitting()) return nullptr;
        if (!instance) {
            instance = Scenes::FindComponent<T>();
            // Adding the component runs its creation hook at once, which registers it.
            if (!instance) Scenes::NewObject(TypeOf<T>().Name()).template Add<T>();
        }
        return instance;
    }

protected:
    /// Whether the object survives scene loads; an object that goes with its scene answers false.
    virtual bool DontDestroy() const { return true; }

    /// A subclass that extends it calls the base first.
    void OnCreate() override {
        // A copy about to be removed is kept too: the check comes after.
        if (DontDestroy() && !Owner().Parent()) Owner().KeepAcrossScenes();
        if (!instance)
            instance = static_cast<T*>(this);
        else if (instance.Get() != this)
            // At the frame's end, so what a subclass does after this call still runs.
            Owner().Destroy();
    }

    void OnQuit() override { Quitting() = true; }

private:
    // Kept with the engine, so that a second engine in the same process, as a restarted game, finds none quitting.
    struct QuitState final : EngineModule {
        bool quitting = false;
    };
    static bool& Quitting() { return Engine::Module<QuitState>().quitting; }

    static inline Ref<T> instance;
};
