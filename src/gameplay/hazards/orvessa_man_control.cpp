/*
 * Takes a body at start and hangs it under skinnedMeshRenderer or, when that is empty, under the
 * walker itself.
 */
#include "gameplay/hazards/orvessa_man_control.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "gameplay/hazards/man_spawner.h"
#include "gameplay/hazards/walker_body.h"

void OrvessaManControl::OnStart() {
    animator = TakeWalkerBody(manSpawner.Get(), skinnedMeshRenderer ? *skinnedMeshRenderer : Owner(), RoadSideMeshes);
}
