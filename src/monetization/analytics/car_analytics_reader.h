#pragma once

#include "engine/core/object.h"
#include "monetization/analytics/car_analytics_source.h"

namespace Analytics {

/// Answers the game analytics from the player car: its collision count and the share of the route it drove.
class CarAnalyticsReader final : public Object, public ICarAnalyticsSource {
public:
    int RiskyMomentCount() const override;
    int CollisionCount() const override;
    int RouteProgress() const override;
};

}  // namespace Analytics
