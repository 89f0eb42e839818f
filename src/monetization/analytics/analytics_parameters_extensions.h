#pragma once

#include "monetization/analytics/analytics_parameters.h"

namespace Velmora::Analytics {

/// What the analytics code does with whole parameter sets.
class AnalyticsParametersExtensions {
public:
    /// The event's own parameters followed by each general parameter it does not carry itself: on a clash the
    /// event's value wins. Neither input changes.
    static AnalyticsParameters WithGeneralParameters(const AnalyticsParameters& parameters,
                                                     const AnalyticsParameters& general);
};

}  // namespace Velmora::Analytics
