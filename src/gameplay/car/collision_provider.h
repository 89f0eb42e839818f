/*
 * Turns four physics callbacks into four events that other objects can subscribe to, each invoked
 * synchronously from its callback.
 */
#pragma once

#include "common/events/disposable_action.h"
#include "engine/scene/component.h"

class Collider;
struct Contact;

/// Passes on every contact and trigger of its object, entering and leaving.
class CollisionProvider : public Component {
public:
    // Listeners receive the address of the engine's own contact; nothing here keeps it alive after
    // the call, so copy what is needed later.
    Velmora::DisposableActions::DisposableAction<const Contact*> CollisionEnterAction, CollisionExitAction;
    Velmora::DisposableActions::DisposableAction<Collider*> TriggerEnterAction, TriggerExitAction;

    void OnContactEnter(const Contact& contact) override { CollisionEnterAction.Invoke(&contact); }
    void OnContactExit(const Contact& contact) override { CollisionExitAction.Invoke(&contact); }
    void OnTriggerEnter(Collider& other) override { TriggerEnterAction.Invoke(&other); }
    void OnTriggerExit(Collider& other) override { TriggerExitAction.Invoke(&other); }
};
