#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

class IHapticFeedbackManager;
namespace Velmora::UnitsExtensions {
class GameUnit;
}

/// The money a passenger pays: after a moment its bills stream into the car, two more every twentieth of a second,
/// each with a light buzz as it lands.
class ParticleBehaviour : public Component {
public:
    static constexpr float StartDelay = 1;
    static constexpr float ReleaseInterval = 0.05f;
    static constexpr int ReleasedAtOnce = 2;

    void Inject(Injector& inject) override;
    void OnStart() override;

    Ref<ParticleSystem> PS;
    Ref<Velmora::UnitsExtensions::GameUnit> Car;
    /// Seconds a bill takes to reach the car: its buzz waits that long.
    float TimeToMove = 0.35f;
    /// Bills flying so far; for tests and the screens.
    int Released() const { return _count; }
    bool Finished() const { return _finished; }

private:
    Routine Stream();

    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
    std::vector<Particle> particles;
    int _count = 0;
    bool _finished = false;
};
