#pragma once

namespace Analytics {

/// What the game analytics reads of the player car as a level ends. The car's abilities answer it once they exist:
/// the risky-moment and collision abilities of the first live unit that has them, and the progress counter of the unit
/// that follows the route. Each is 0 when there is no such car.
class ICarAnalyticsSource {
public:
    virtual ~ICarAnalyticsSource() = default;

    /// Near misses this level.
    virtual int RiskyMomentCount() const = 0;
    /// Collisions this level.
    virtual int CollisionCount() const = 0;
    /// Percent of the route driven.
    virtual int RouteProgress() const = 0;
};

}  // namespace Analytics
