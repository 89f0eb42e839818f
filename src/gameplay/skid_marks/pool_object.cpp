/*
 * Places an object before activating it, so that it never becomes active at its old spot;
 * despawning leaves the place unchanged.
 */
#include "gameplay/skid_marks/pool_object.h"

#include "engine/scene/scene_object.h"

namespace CorvaneGames::Rvq3d {

void PoolObject::OnSpawn(Vec3 position, Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    Owner().SetActive(true);
}

void PoolObject::OnDespawn() {
    Owner().SetActive(false);
}

}  // namespace CorvaneGames::Rvq3d
