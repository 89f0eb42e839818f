/*
 * Simulates particles on the CPU and draws them as camera-facing squares in a single mesh.
 * Enabling only marks a start as pending; OnFrame carries it out, then advances time through
 * Simulate, which emits, moves and finally drops expired particles. Emit places particles in world
 * space, so they do not follow the owner afterwards and Collect submits them with an identity
 * matrix.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <numbers>

#include "engine/core/frame_time.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

namespace {

/// A soft round dot, made once.
const SharedTexture& DotTexture() {
    static const SharedTexture dot = [] {
        constexpr int Size = 32;
        Image image(Size, Size);
        for (int y = 0; y < Size; y++)
            for (int x = 0; x < Size; x++) {
                float dx = (float(x) + 0.5f) / Size * 2 - 1, dy = (float(y) + 0.5f) / Size * 2 - 1;
                // Alpha is full out to three quarters of the radius, then falls to zero at the
                // rim: distance 0.9 gives (1 - 0.9) * 4 = 0.4.
                float edge = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 4);
                image.SetPixel(x, y, Colors::White.WithAlpha(edge));
            }
        return std::make_shared<Texture>(std::move(image));
    }();
    return dot;
}

}  // namespace

void ParticleSystem::Play() {
    // Drops a start left pending by OnEnable, so that calling Play by hand before the next OnFrame
    // does not emit the burst twice.
    _playPending = false;
    _playing = true;
    _runTime = 0;
    _emitDebt = 0;
    Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
    // Without `clear`, particles already out keep moving and fading, because Simulate skips only
    // the emission.
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    const SceneObject& owner = Owner();
    Vec3 origin = owner.Position();
    Quat rotation = owner.Rotation();
    // At 90 degrees the cosine is drawn from 0 to 1, a half sphere; 180 gives the whole sphere.
    // Drawing the cosine evenly, not the angle, keeps particles from crowding the axis.
    float spread = glm::radians(std::clamp(spreadDegrees, 0.f, 180.f));
    for (int i = 0; i < count && int(_particles.size()) < maxParticles; i++) {
        // A direction in the cone around up: uniform over the cap of the sphere.
        float cosine = _random.Range(std::cos(spread), 1.f);
        float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
        float turn = _random.Range(0.f, 2 * std::numbers::pi_v<float>);
        Vec3 direction = rotation * Vec3(sine * std::cos(turn), cosine, sine * std::sin(turn));
        Particle particle;
        particle.position = origin;
        particle.velocity = direction * _random.Range(speed.x, speed.y);
        particle.size = particle.startSize = _random.Range(size.x, size.y);
        // The floor keeps the division by lifetime in Simulate finite.
        particle.lifetime = std::max(0.01f, _random.Range(lifetime.x, lifetime.y));
        particle.color = startColor;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    if (_playing) {
        _runTime += seconds;
        _emitDebt += rate * seconds;
        // The fraction is carried over: at rate 6, a step of 0.25 s adds 1.5, so one particle is
        // emitted now and two in the next such step.
        int due = int(_emitDebt);
        _emitDebt -= float(due);
        Emit(due);
        if (_runTime >= duration) {
            if (looping)
                _runTime = 0, Emit(burst);
            else
                _playing = false;
        }
    }
    // Clamped so that strong drag over a long step stops a particle instead of reversing it: drag
    // 5 over 0.25 s would give -0.25.
    float keep = std::max(0.f, 1 - drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keep + gravity * seconds;
        particle.position += particle.velocity * seconds;
        float life = Clamp01(particle.age / particle.lifetime);
        particle.color = Lerp(startColor, endColor, life);
        particle.size = particle.startSize * Lerp(1.f, endSize, life);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : _particles) {
        // A square's corner lies about 0.71 of its size from the centre, so padding by the full
        // size holds it for any camera direction.
        bounds.Add(particle.position - Vec3(particle.size));
        bounds.Add(particle.position + Vec3(particle.size));
    }
    return bounds;
}

void ParticleSystem::Collect(RenderQueue& queue, const CameraView& view) const {
    if (_particles.empty()) return;
    const SharedTexture& picture = texture ? texture : DotTexture();
    if (!_material || _material->texture != picture || _material->blend != blend)
        _material = Share(Material{.texture = picture, .blend = blend, .lit = false, .doubleSided = true});
    Mesh mesh;
    mesh.vertices.reserve(_particles.size() * 4);
    mesh.indices.reserve(_particles.size() * 6);
    const PackedNormal normal = -view.forward;
    for (const Particle& particle : _particles) {
        Vec3 right = view.right * (particle.size * 0.5f), up = view.up * (particle.size * 0.5f);
        const HalfColor color = particle.color;
        auto first = std::uint32_t(mesh.vertices.size());
        mesh.vertices.push_back({particle.position - right - up, normal, color, {0, 1}});
        mesh.vertices.push_back({particle.position + right - up, normal, color, {1, 1}});
        mesh.vertices.push_back({particle.position + right + up, normal, color, {1, 0}});
        mesh.vertices.push_back({particle.position - right + up, normal, color, {0, 0}});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    queue.Add({.mesh = Share(std::move(mesh)),
               .model = Mat4(1),
               .material = _material,
               .worldBounds = WorldBounds(),
               .castShadows = false,
               .transient = true});
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _playPending = true;
}

void ParticleSystem::OnFrame() {
    // Started in the first frame rather than at once, so that the code that adds the system can still set it up.
    if (std::exchange(_playPending, false) && playOnEnable) Play();
    if (!manualSimulation) Simulate(FrameTime::Delta());
}
