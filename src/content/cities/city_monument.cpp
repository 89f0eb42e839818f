/*
 * Puts up a city's landmark and supplies the confetti for the finale. One mapping from city to
 * landmark serves both the building and the two measurements, so the front and height that callers
 * plan with belong to the landmark that gets built.
 */
#include "content/cities/city_monument.h"

#include "content/kit/landmarks.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/building_direction.h"

namespace city_content {
namespace {

// There is no default case, so a compiler that warns about unhandled enum values can point out a
// new city here.
kit::Landmark LandmarkOf(Location city) {
    using enum kit::Landmark;
    switch (city) {
        case Location::NewYorkCity: return TorchStatue;
        case Location::Egypt: return Pyramids;
        case Location::London: return ClockTower;
        case Location::SouthKorea: return TieredGate;
        case Location::Paris: return IronTower;
        case Location::Sydney: return SailHall;
        case Location::Moscow: return OnionDomes;
        case Location::LosAngeles: return HillsideLetters;
        case Location::Brazil: return HilltopStatue;
        case Location::India: return DomedMausoleum;
        case Location::Italy: return ArchedArena;
    }
    // Reached only by a value that names none of the cities above; it gets New York's statue.
    return TorchStatue;
}

}  // namespace

SceneObject& BuildMonument(SceneObject& parent, Location city, Vec3 position, float yaw) {
    SceneObject& monument = kit::BuildLandmark(parent, LandmarkOf(city), position, yaw);
    // Its letters and its figure's raised arm read the right way round in a mirrored city.
    monument.Add<BuildingDirection>();
    return monument;
}

float MonumentFront(Location city) {
    return kit::SizeOf(LandmarkOf(city)).front;
}

float MonumentHeight(Location city) {
    return kit::SizeOf(LandmarkOf(city)).height;
}

Template Confetti() {
    static const Template confetti("Confetti", [](SceneObject& root) {
        constexpr Color Paints[] = {Color::Hex(0xff4f6d), Color::Hex(0xffc21a), Color::Hex(0x35d0ff),
                                    Color::Hex(0x6cd36a), Color::Hex(0xb36bff)};
        // A particle system has one start colour, so each paint needs a system of its own. Five
        // bursts of 16 make 80 pieces, and each system's limit of 24 leaves room for its whole
        // burst.
        for (Color paint : Paints) {
            auto& pieces = root.AddChild("Pieces").Add<ParticleSystem>();
            pieces.duration = 0.2f;
            pieces.burst = 16;
            pieces.maxParticles = 24;
            pieces.lifetime = {2.5f, 3.5f};
            pieces.speed = {5, 10};
            pieces.size = {0.35f, 0.55f};
            pieces.spreadDegrees = 180;
            pieces.startColor = paint;
            // Fading to the same paint at zero alpha lets a piece vanish without changing colour.
            pieces.endColor = paint.WithAlpha(0);
            pieces.endSize = 0.8f;
            pieces.gravity = {0, -3, 0};
            pieces.drag = 1.6f;
        }
    });
    return confetti;
}

}  // namespace city_content
