#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class IHapticFeedbackManager;

/// The monument of a city's last level: it shows the city's own building and fires confetti over it at the end.
class LastMonumentBuildingsControl : public Component {
public:
    /// Endless until the scene goes; started by the camera's city-finish move.
    Routine SpawnConfetti();

    /// Shows the monument of the level's city.
    void OnCreate() override;
    void Inject(Injector& inject) override;

    /// One per city, indexed by `Location`.
    std::vector<Ref<SceneObject>> lastMonumentBuildings;
    /// One per city: the bounds of the confetti offsets.
    std::vector<Vec3> ParticleSpawnPositionLower, ParticleSpawnPositionUpper;
    Template ConfettiParticle;
    /// In seconds.
    float particleSpawnDelay = 1;
    /// Set when the result panel opens: the confetti goes on without the buzz.
    bool turnOffVibration = false;
    /// Seconds a burst stays before it is destroyed; 0 keeps every burst.
    float confettiLifetime = 6;

    static constexpr float FireworkVolume = 0.25f;

private:
    IHapticFeedbackManager* _hapticFeedbackManager = nullptr;
};
