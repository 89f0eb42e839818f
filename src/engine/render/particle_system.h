#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

/// One live particle. Game code may move them: the coin bursts steer theirs into the car.
struct Particle {
    /// In world space.
    Vec3 position{0};
    Vec3 velocity{0};
    Color color = Colors::White;
    /// Follows the life from `startSize`.
    float size = 1;
    float startSize = 1;
    float age = 0;
    float lifetime = 1;
};

/// Simple particles simulated on the CPU every frame and drawn as soft dots facing the camera.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() { castShadows = false; }

    // How particles are born.
    /// Seconds of emission in one run; a looping system starts over.
    float duration = 1;
    bool looping = false;
    /// Starts a run in the first frame after it is enabled.
    bool playOnEnable = true;
    /// Particles a second while the run lasts.
    float rate = 0;
    /// Particles at the start of each run.
    int burst = 20;
    int maxParticles = 200;
    /// Each range is drawn uniformly, both ends included.
    Vec2 lifetime{0.6f, 1.0f};
    Vec2 speed{2, 5};
    Vec2 size{0.15f, 0.3f};
    /// Around the object's up axis: 0 shoots straight up, 180 in every direction.
    float spreadDegrees = 35;
    Color startColor = Colors::White;
    Color endColor = Colors::White.WithAlpha(0);
    /// The size at the end of a life, as a share of the size at birth.
    float endSize = 0.3f;
    Vec3 gravity{0, -9.81f, 0};
    /// Share of the speed lost per second.
    float drag = 0.5f;
    /// Null draws a soft round dot.
    SharedTexture texture;
    BlendMode blend = BlendMode::Transparent;
    /// Moved on only by whoever calls `Simulate`, not by the frame: a fixed-step driver times it.
    bool manualSimulation = false;

    void Play();
    /// No new particles; those alive live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    /// Playing or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }

    /// The live particles, to read or change.
    std::vector<Particle>& Particles() { return _particles; }
    const std::vector<Particle>& Particles() const { return _particles; }

    /// Moves the system on by that much time; the frame does this with the scaled frame time.
    void Simulate(float seconds);

    Bounds WorldBounds() const override;
    void Collect(RenderQueue& queue, const CameraView& view) const override;

    void OnEnable() override;
    void OnFrame() override;

private:
    std::vector<Particle> _particles;
    RandomGenerator _random{std::uint64_t(GetInstanceID())};
    float _runTime = 0;
    float _emitDebt = 0;
    bool _playing = false;
    bool _playPending = false;
    mutable SharedMaterial _material;
};
