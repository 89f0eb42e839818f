/*
 * Makes the body that the spawner's current index names, moves the index on and starts the walking
 * animation.
 */
#include "gameplay/hazards/walker_body.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "gameplay/hazards/man_spawner.h"

Ref<Animator> TakeWalkerBody(ManSpawner* spawner, SceneObject& bodyRoot, const std::vector<Template>& bodies) {
    Ref<Animator> animator;
    if (spawner && !bodies.empty() && !spawner->RoadSideManArray.empty()) {
        const int index = spawner->RoadSideManArray[std::size_t(spawner->SpawnManSkin)];
        // The index can exceed the list: with 10 bodies, index 23 takes body 3.
        SceneObject& body = Instantiate(bodies[std::size_t(index) % bodies.size()], bodyRoot);
        animator = body.GetInChildren<Animator>(Inactive::Include);
        spawner->ManTaken();
    }
    // Falls back to an animator already under the root when no body was made or the new one has
    // none.
    if (!animator) animator = bodyRoot.GetInChildren<Animator>(Inactive::Include);
    if (animator) animator->SetBool("isWalking", true);
    return animator;
}
