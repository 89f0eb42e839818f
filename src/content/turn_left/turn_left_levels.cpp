#include "content/turn_left/turn_left_levels.h"

#include <array>
#include <cmath>
#include <string>

#include "content/kit/cars.h"
#include "content/turn_left/crossing.h"
#include "gameplay/turn_left/turn_left_level_data.h"

namespace content::turn_left {
namespace {

/// Which arm the cars wait on; the camera looks along their way.
enum class Arm { South, East, West };

float YawOf(Arm arm) {
    switch (arm) {
        case Arm::South: return 0;
        case Arm::East: return -90;
        case Arm::West: return 90;
    }
    return 0;
}

BezierPath RouteFrom(Arm arm, float lane, float back) {
    switch (arm) {
        case Arm::South: return FromSouth(lane, back);
        case Arm::East: return FromEast(lane, back);
        case Arm::West: return FromWest(lane, back);
    }
    return {};
}

/// High behind the first car, a little to its left and turned to the right of the corner it turns at: the traffic
/// coming from the right must be in sight for longer than a car sent from the back of the queue takes to reach its
/// way, and the phone's narrow picture leaves room for that only on the right of the corner.
CameraSettings CameraFor(Arm arm) {
    constexpr float Pitch = 56, Distance = 50, Turn = 8;
    const float yaw = YawOf(arm) + Turn;
    const float radians = glm::radians(yaw), down = glm::radians(Pitch);
    const Vec3 forward{std::sin(radians) * std::cos(down), -std::sin(down), std::cos(radians) * std::cos(down)};
    // The corner, in the south arm's frame, turned with the arm.
    const float c = std::cos(glm::radians(YawOf(arm))), s = std::sin(glm::radians(YawOf(arm)));
    const Vec3 corner{3, 0, -7};
    const Vec3 target{corner.x * c + corner.z * s, 0, -corner.x * s + corner.z * c + Middle};
    return {.Position = target - forward * Distance, .EulerRotation = {Pitch, yaw, 0}};
}

/// The arm's camera, one preset for all the crossings that wait on it.
const CameraSettingsPreset& PresetFor(Arm arm) {
    static const std::array<std::shared_ptr<const CameraSettingsPreset>, 3> presets = [] {
        std::array<std::shared_ptr<const CameraSettingsPreset>, 3> made;
        for (Arm each : {Arm::South, Arm::East, Arm::West}) {
            auto preset = std::make_shared<CameraSettingsPreset>();
            preset->Settings = CameraFor(each);
            made[std::size_t(each)] = std::move(preset);
        }
        return made;
    }();
    return *presets[std::size_t(arm)];
}

/// The street's cars in turn: each silhouette in a few paints.
kit::CarShape ShapeOf(int index) {
    using namespace kit;
    const Color paint = palette::CarPaints[std::size_t(index * 3 + 1) % std::size(palette::CarPaints)];
    switch (index % 4) {
        case 0: return Cars::Saloon(paint);
        case 1: return Cars::Hatchback(paint);
        case 2: return Cars::Van(paint);
        default: return Cars::Cab();
    }
}

/// `count` cars queued on the arm, inner and outer lane in turn, each row further back.
std::vector<CarPlan> Queue(Arm arm, int count, int firstShape) {
    std::vector<CarPlan> cars;
    for (int i = 0; i < count; i++) {
        const bool inner = i % 2 == 0;
        const int row = i / 2;
        const float back = float(row) * 7;
        cars.push_back({.route = RouteFrom(arm, inner ? InnerLane : OuterLane, back),
                        .finishAt = 20 + back,
                        .shape = ShapeOf(firstShape + i)});
    }
    return cars;
}

/// The lanes that cross the arm's left turns, both of their lanes, and the other way along the same road.
std::vector<LanePlan> TrafficFor(Arm arm, float speed) {
    switch (arm) {
        case Arm::South:
            return {Westbound(InnerLane, speed), Westbound(OuterLane, speed * 0.9f), Eastbound(InnerLane, speed),
                    Eastbound(OuterLane, speed * 0.9f)};
        case Arm::East:
            return {Southbound(InnerLane, speed), Southbound(OuterLane, speed * 0.9f), Northbound(InnerLane, speed),
                    Northbound(OuterLane, speed * 0.9f)};
        case Arm::West:
            return {Northbound(InnerLane, speed), Northbound(OuterLane, speed * 0.9f), Southbound(InnerLane, speed),
                    Southbound(OuterLane, speed * 0.9f)};
    }
    return {};
}

std::shared_ptr<const TurnLeftLevelData> Level(std::string name, int after, Arm arm, int cars, int percent, float speed,
                                               int firstShape) {
    auto data = std::make_shared<TurnLeftLevelData>();
    data->Level = after;
    data->CarsCountPercent = percent;
    data->turnLeftSegment =
        Crossing({.name = std::move(name), .cars = Queue(arm, cars, firstShape), .lanes = TrafficFor(arm, speed)});
    data->cameraSettings = PresetFor(arm).Settings;
    return data;
}

}  // namespace

std::shared_ptr<const TurnLeftLevelsConfig> TurnLeftLevels() {
    static const std::shared_ptr<const TurnLeftLevelsConfig> levels = [] {
        auto config = std::make_shared<TurnLeftLevelsConfig>();
        config->TurnLeftLevelData = {
            Level("Crossing after level 7", 7, Arm::South, 4, 100, 9, 0),
            Level("Crossing after level 12", 12, Arm::East, 5, 100, 10, 1),
            Level("Crossing after level 18", 18, Arm::West, 6, 100, 11, 2),
        };
        // The endless pool draws a share of a longer queue, never fewer than four cars.
        config->LoopedTurnLeftLevelData = {
            Level("Looped crossing south", 0, Arm::South, 6, 75, 11, 3),
            Level("Looped crossing east", 0, Arm::East, 6, 50, 12, 2),
            Level("Looped crossing west", 0, Arm::West, 5, 100, 12, 1),
        };
        return config;
    }();
    return levels;
}

}  // namespace content::turn_left
