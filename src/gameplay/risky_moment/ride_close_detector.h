#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;
class SceneObject;

namespace CorvaneGames::Rvq3d::RiskyMoment {

/// A zone around the player's car, a trigger box a little larger than the car's own, that notes when traffic,
/// walkers and trains come into it.
class RideCloseDetector : public Component {
public:
    /// The tags of what a zone notes, on the collider's object or on its body's.
    static constexpr std::array<std::string_view, 3> OtherCarTag{"EnemyCar", "Man", "EnemyTrain"};

    /// The zone becomes the car's box grown by `delta` along x and z.
    void SetTriggerSize(float delta);
    static bool IsOtherCar(const Collider& collider);
    bool IsTracked(const Collider& collider) const;

    void OnTriggerEnter(Collider& other) override;

    /// The zone's own trigger box, on this object.
    Ref<Collider> _triggerCollider;
    /// The car's solid box.
    Ref<Collider> _carCollider;

protected:
    /// Whether a new arrival is noted now.
    virtual bool Noting() const { return true; }
    void Forget(const Collider& collider);
    void ForgetAll() { _trackingObjects.clear(); }
    /// In seconds of game time; none when untracked.
    const double* EntryTime(const Collider& collider) const;

private:
    /// By the collider's id: the game time it came in.
    std::map<int, double> _trackingObjects;
};

}  // namespace CorvaneGames::Rvq3d::RiskyMoment
