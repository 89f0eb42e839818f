#pragma once

#include "common/events/disposable_action.h"
#include "engine/scene/component.h"

class Collider;
struct Contact;

namespace Gameplay::Player {

/// Passes on the contacts and triggers of its object, so that an ability on another object can hear them.
class CollisionDetector : public Component {
public:
    Velmora::DisposableActions::DisposableAction<const Contact*> CollisionEnterAction;
    Velmora::DisposableActions::DisposableAction<Collider*> TriggerEnterAction;

    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Gameplay::Player
