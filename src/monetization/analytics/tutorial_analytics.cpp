/*
 * Turns each tutorial call into one event whose single parameter is the tutorial's name.
 */
#include "monetization/analytics/tutorial_analytics.h"

void TutorialAnalytics::ReportTutorialStart(const std::string& name) {
    ReportEvent("tutorial_start", {{"name", name}});
}

void TutorialAnalytics::ReportTutorialFinish(const std::string& name) {
    ReportEvent("tutorial_finish", {{"name", name}});
}
