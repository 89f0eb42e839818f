/*
 * Waits out the start delay, then pulls a growing share of the particle system's particles toward
 * the car, frame by frame. OnStart launches the Stream coroutine, which copies the particles out,
 * moves the first _count of them and writes the copy back before it yields. The run ends, and
 * Finished() turns true, on the first frame with no particles left.
 */
#include "gameplay/pickups/particle_behaviour.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/inject/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/haptic_feedback_manager.h"

namespace {

/// Bills aim a little above the car's floor.
constexpr Vec3 CarAim{0, 0.5f, 0};

}  // namespace

void ParticleBehaviour::Inject(Injector& inject) {
    inject.Optional(_hapticFeedbackManager);
}

void ParticleBehaviour::OnStart() {
    if (!PS) PS = Owner().Get<ParticleSystem>();
    StartRoutine(Stream());
}

Routine ParticleBehaviour::Stream() {
    co_await Seconds(StartDelay);
    if (!PS) co_return;
    if (int(particles.capacity()) < PS->maxParticles) particles.reserve(std::size_t(PS->maxParticles));
    _count = 0;
    float timer = 0;
    Ref<ParticleBehaviour> self = this;
    while (true) {
        particles = PS->Particles();
        const int n = int(particles.size());
        timer += FrameTime::Delta();
        if (timer >= ReleaseInterval && n >= _count) {
            _count += ReleasedAtOnce;
            timer = 0;
            IHapticFeedbackManager* haptics = _hapticFeedbackManager;
            Tweens::DelayedCall(
                TimeToMove,
                [self, haptics] {
                    if (self && haptics) haptics->SetHapticImpact(ImpactType::Light);
                },
                this);
        }
        // Bounds the loop below: with 5 particles left and a count of 6, only 5 are moved.
        _count = std::min(_count, n);
        if (Car) {
            const Vec3 target = Car->Owner().Position() + CarAim;
            const float distance = glm::distance(Owner().Position(), Car->Owner().Position());
            // The share grows with this object's distance from the car: at 10 units and a 0.02 s
            // frame it is (5 + 5) * 0.02 = 0.2 of the gap left. The clamp to 1 keeps a long frame
            // from throwing bills past the target.
            const float share = std::clamp((distance * 0.5f + 5) * FrameTime::Delta(), 0.f, 1.f);
            for (int i = 0; i < _count; i++) particles[i].position += (target - particles[i].position) * share;
        }
        PS->Particles() = particles;
        if (n == 0) break;
        co_await NextFrame();
    }
    _finished = true;
}
