/*
 * Forwards the engine's contact and trigger callbacks to listeners as pointers to the callbacks'
 * own arguments.
 */
#include "gameplay/car/collision_detector.h"

#include "engine/physics/contact.h"

namespace Gameplay::Player {

void CollisionDetector::OnContactEnter(const Contact& contact) {
    CollisionEnterAction.Invoke(&contact);
}

void CollisionDetector::OnTriggerEnter(Collider& other) {
    TriggerEnterAction.Invoke(&other);
}

}  // namespace Gameplay::Player
