#include "content/cities/city_monument.h"

#include "content/kit/landmarks.h"
#include "content/kit/monument.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/building_direction.h"

namespace city_content {
namespace {

using namespace kit::Landmarks;

/// The first city's statue on its pedestal, 17 m square.
constexpr LandmarkSize TorchStatueSize{8.5f, 24};

LandmarkSize SizeOf(Location city) {
    switch (city) {
        case Location::NewYorkCity: break;
        case Location::Egypt: return PyramidsSize;
        case Location::London: return ClockTowerSize;
        case Location::SouthKorea: return TieredGateSize;
        case Location::Paris: return IronTowerSize;
        case Location::Sydney: return SailHallSize;
        case Location::Moscow: return OnionDomesSize;
        case Location::LosAngeles: return HillsideLettersSize;
        case Location::Brazil: return HilltopStatueSize;
        case Location::India: return DomedMausoleumSize;
        case Location::Italy: return ArchedArenaSize;
    }
    return TorchStatueSize;
}

}  // namespace

namespace {

SceneObject& Landmark(SceneObject& parent, Location city, Vec3 position, float yaw) {
    switch (city) {
        case Location::NewYorkCity: break;
        case Location::Egypt: return Pyramids(parent, position, yaw);
        case Location::London: return ClockTower(parent, position, yaw);
        case Location::SouthKorea: return TieredGate(parent, position, yaw);
        case Location::Paris: return IronTower(parent, position, yaw);
        case Location::Sydney: return SailHall(parent, position, yaw);
        case Location::Moscow: return OnionDomes(parent, position, yaw);
        case Location::LosAngeles: return HillsideLetters(parent, position, yaw);
        case Location::Brazil: return HilltopStatue(parent, position, yaw);
        case Location::India: return DomedMausoleum(parent, position, yaw);
        case Location::Italy: return ArchedArena(parent, position, yaw);
    }
    return kit::BuildTorchStatue(parent, "Torch statue", position, yaw);
}

}  // namespace

SceneObject& BuildMonument(SceneObject& parent, Location city, Vec3 position, float yaw) {
    SceneObject& monument = Landmark(parent, city, position, yaw);
    // Its letters and its figure's raised arm read the right way round in a mirrored city.
    monument.Add<BuildingDirection>();
    return monument;
}

float MonumentFront(Location city) {
    return SizeOf(city).front;
}

float MonumentHeight(Location city) {
    return SizeOf(city).height;
}

Template Confetti() {
    static const Template confetti("Confetti", [](SceneObject& root) {
        constexpr Color Paints[] = {Color::Hex(0xff4f6d), Color::Hex(0xffc21a), Color::Hex(0x35d0ff),
                                    Color::Hex(0x6cd36a), Color::Hex(0xb36bff)};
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
            pieces.endColor = paint.WithAlpha(0);
            pieces.endSize = 0.8f;
            pieces.gravity = {0, -3, 0};
            pieces.drag = 1.6f;
        }
    });
    return confetti;
}

}  // namespace city_content
