#pragma once

#include <string>

#include "monetization/analytics/analytics_parameters.h"

namespace Velmora::Analytics {

/// Marks every provider adapter.
class IAdapter {
public:
    virtual ~IAdapter() = default;
};

/// Delivers the domain managers' events to one analytics provider, in the form that provider takes.
class IAnalyticsAdapter : public virtual IAdapter {
public:
    virtual bool IsInitialized() const = 0;
    /// The event's own parameters and the general ones come apart: each provider combines them its own way.
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters,
                             const AnalyticsParameters& generalParameters) = 0;
};

/// Hears the revenue of each paid ad impression.
class IAdRevenueReceiver : public virtual IAdapter {
public:
    virtual void SendAdRevenue(const std::string& platformID, double revenue, const std::string& networkName,
                               const std::string& adUnitId, const std::string& placement, const std::string& adType,
                               const std::string& country) = 0;
};

/// Adds the parameters that travel with every event, computed as each event is sent.
class IAnalyticsGeneralParameters {
public:
    virtual ~IAnalyticsGeneralParameters() = default;
    virtual void AddGeneralParameters(AnalyticsParameters& parameters) = 0;
};

}  // namespace Velmora::Analytics
