#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gameplay/car/hitable.h"

class Animator;
class ManSpawner;

/// Someone crossing the road on a zebra: the player's car can run them over, which throws them up and stops their
/// whole row.
class RoadCrossManControl : public Component, public IHitable {
public:
    /// Upwards, on a body of mass 1.
    static constexpr float HitImpulse = 5;

    void GotHit(Vec3 forceDirection, Vec3 contactPoint, bool isLightHit) override;
    /// Another walker of the row was hit: this one stands still.
    void OtherCarGotHit();

    void OnStart() override;

    /// Found in the body once it is made.
    Ref<Animator> animator;
    bool hitWithCar = false;
    Ref<ManSpawner> manSpawner;
    /// Where the body is made.
    Ref<SceneObject> skinnedMeshRenderer;
    /// The bodies, as the spawner's shuffled indexes name them.
    std::vector<Template> RoadSideMeshes;
};
