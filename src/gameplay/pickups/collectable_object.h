#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/pickups/collectable.h"

class Collider;

/// The base of what the car collects by driving through it: the touch switches the collider off and plays the
/// collect sound, then the collectable does its own part.
class CollectableObject : public Component, public ICollectable {
public:
    void Collect() override;
    void SetColliderEnabled(bool enabled);

    void OnCreate() override;

protected:
    virtual void ProcessCollect() = 0;
    virtual void PlaySound();

    Ref<Collider> _collider;
};
