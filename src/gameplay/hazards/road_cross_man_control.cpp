/*
 * Dresses the walker at start and turns the first hit into a physics throw. The hit goes to the
 * spawner, which calls OtherCarGotHit on the whole row; hitWithCar then makes each of them ignore
 * later hits.
 */
#include "gameplay/hazards/road_cross_man_control.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/hazards/man_spawner.h"
#include "gameplay/hazards/walker_body.h"

void RoadCrossManControl::OnStart() {
    animator = TakeWalkerBody(manSpawner.Get(), skinnedMeshRenderer ? *skinnedMeshRenderer : Owner(), RoadSideMeshes);
}

void RoadCrossManControl::GotHit(Vec3, Vec3, bool) {
    if (hitWithCar) return;
    hitWithCar = true;
    auto& body = Owner().Add<Rigidbody>();
    body.SetMass(1);
    body.SetDrag(0);
    body.SetAngularDrag(0.05f);
    body.SetUseGravity(true);
    body.AddForce({0, HitImpulse, 0}, ForceMode::Impulse);
    // Halts the row's movement; otherwise the spawner's next physics step would set this walker
    // back on the path and undo the throw.
    if (manSpawner) manSpawner->ManHitWithCar(*this);
    if (animator) {
        animator->SetBool("isWalking", false);
        animator->SetBool("isDead", true);
    }
}

void RoadCrossManControl::OtherCarGotHit() {
    hitWithCar = true;
    if (animator) animator->SetBool("isWalking", false);
}
