#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;
class VertexPath;

/// The driver's player. It looks at the scene, as a player looks at the screen, and decides each frame whether the
/// finger should be on the glass; the driver does the pressing and releasing. A careful player lets go when holding on
/// would meet a car, a train or a walker in the road ahead and letting go for a moment would not; a reckless one never
/// lets go.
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
    };
    /// How the car's speed goes on under one choice: it rolls for `wait` seconds, is held on for a burst and rolls on.
    struct Plan {
        float speed, wait, acceleration, braking, minSpeed, maxSpeed;
    };

    std::vector<Hazard> LookAround();
    /// The first moment within the horizon at which the car following `plan` along its path meets a hazard.
    std::optional<float> FirstMeeting(const std::vector<Hazard>& hazards, const VertexPath& path, float distance,
                                      Plan plan) const;
    static float Clearance(const Hazard& hazard, Vec3 point);
    static Vec3 PointAhead(const VertexPath& path, float distance);

    Style _style;
    /// Where each hazard was a frame ago and which way it faced, by object id, for how it moves.
    struct Seen {
        Vec3 position;
        float heading;
    };
    std::map<int, Seen> _lastSeen;
};
