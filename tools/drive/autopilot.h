#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;
class TurnLeftLevelManager;
class VertexPath;

/// The driver's player. It looks at the scene, as a player looks at the screen, and decides each frame whether the
/// finger should be on the glass; the driver does the pressing and releasing. A careful player lets go when holding on
/// would meet a car, a train or a walker in the road ahead and letting go for a moment would not; a reckless one never
/// lets go. At the bonus crossing a touch only sends the waiting car, which then drives across by itself: the careful
/// player watches the traffic in the picture and touches once it leaves a gap the car gets through.
class Autopilot {
public:
    enum class Style { Careful, Reckless };

    explicit Autopilot(Style style) : _style(style) {}

    /// Whether to hold the screen during the coming frame; called once a frame.
    bool WantsGas();

    /// Seconds ahead that a careful player looks.
    static constexpr float Horizon = 5;
    /// How long the plans let go before they hold on, in seconds.
    static constexpr float Waits[] = {0, 0.5f, 1, 1.5f, 2, 3, Horizon};
    /// How long a plan holds on before it lets go again, in seconds: a slower car ahead is for later to deal with.
    static constexpr float Burst = 1.5f;
    /// Room a crossing car sent into a gap keeps from the traffic, beyond touching it, in metres.
    static constexpr float CrossingRoom = 1;
    /// Frames a gap must have been seen before a crossing car is sent into it: a car that has just come into the
    /// picture has not been seen moving yet.
    static constexpr int GapFrames = 3;

private:
    /// Something that ends the ride when the car meets it, as the car's collision sorts them.
    struct Hazard {
        Vec3 position;
        Vec3 velocity;
        /// Degrees a second about the vertical, positive to the right: a car turning off keeps turning.
        float turning;
        Quat rotation;
        /// Of its collision box, in its own axes.
        Vec3 halfSize;
        /// The fastest it has been seen going, in metres a second: a car that waits for a moment drives on again.
        float topSpeed;
        /// Whether it was seen a frame ago, so that how it moves is known.
        bool known;
    };
    /// How the car's speed goes on under one choice: it rolls for `wait` seconds, is held on for a burst and rolls on.
    struct Plan {
        float speed, wait, burst, acceleration, braking, minSpeed, maxSpeed;
        /// Room kept from a hazard beyond the car's own width, in metres.
        float room = 0;
        /// Along the path: where the car is out of harm's way.
        float through = 1e9f;
    };

    std::vector<Hazard> LookAround();
    /// Whether to touch the screen at the crossing now: only while the waiting car can be sent and the traffic in the
    /// picture leaves it a gap.
    bool SendsCrossingCar(const TurnLeftLevelManager& crossing, const std::vector<Hazard>& hazards);
    /// The first moment within the horizon at which the car following `plan` along its path meets a hazard, before it
    /// is through.
    std::optional<float> FirstMeeting(const std::vector<Hazard>& hazards, const VertexPath& path, float distance,
                                      Plan plan) const;
    static float Clearance(const Hazard& hazard, Vec3 point);
    static Vec3 PointAhead(const VertexPath& path, float distance);

    Style _style;
    /// Where each hazard was a frame ago and which way it faced, by object id, for how it moves.
    struct Seen {
        Vec3 position;
        float heading;
        float topSpeed;
    };
    std::map<int, Seen> _lastSeen;
    /// Frames in a row that the crossing has shown a gap.
    int _gapFrames = 0;
};
