#pragma once

#include <string>

#include "monetization/analytics/base_analytics_manager.h"

/// What the tutorial tells the analytics: a tutorial, by its asset's name, began or ended.
class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;

    virtual void ReportTutorialStart(const std::string& name) = 0;
    virtual void ReportTutorialFinish(const std::string& name) = 0;
};

/// Reports the tutorial's "tutorial_start" and "tutorial_finish" to every provider.
class TutorialAnalytics final : public Velmora::Analytics::BaseAnalyticsManager, public ITutorialAnalytics {
public:
    void ReportTutorialStart(const std::string& name) override;
    void ReportTutorialFinish(const std::string& name) override;
};
