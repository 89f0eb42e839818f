/*
 * Swaps the active gate for the next one on contact.
 */
#include "gameplay/traffic/spawner_disabler.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Gameplay::Player {

void SpawnerDisabler::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != "Car") return;
    // The last gate has no successor and just closes.
    if (_nextDisabler) _nextDisabler->SetActive(true);
    Owner().SetActive(false);
}

}  // namespace Gameplay::Player
