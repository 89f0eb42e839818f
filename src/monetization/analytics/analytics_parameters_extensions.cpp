/*
 * Copies the event's parameters and appends the general ones whose names are free: a=1 merged with
 * general a=2, b=3 gives a=1, b=3.
 */
#include "monetization/analytics/analytics_parameters_extensions.h"

namespace Velmora::Analytics {

AnalyticsParameters AnalyticsParametersExtensions::WithGeneralParameters(const AnalyticsParameters& parameters,
                                                                         const AnalyticsParameters& general) {
    AnalyticsParameters merged = parameters;
    for (const auto& [name, value] : general) merged.SetIfAbsent(name, value);
    return merged;
}

}  // namespace Velmora::Analytics
