/*
 * Each event is accepted and dropped, so code that reports analytics can run in a test with no
 * setup. The methods hold no state and call nothing, which leaves a derived fake free to record
 * the events it cares about without calling the base.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>

#include "engine/core/object.h"
#include "monetization/analytics/game_analytics_interfaces.h"

/// An analytics service that keeps nothing. Fakes that note some events override just those.
class QuietAnalytics : public Object, public Analytics::IGameAnalytics {
public:
    // Parameters are unnamed throughout because no body reads them; an override must repeat the
    // exact types to replace the right method.
    void OpenWindow(const std::string&) override {}
    void Settings(const std::string&) override {}
    void SkinUnlock(const std::string&, const std::string&, int) override {}
    void LevelStartEvent(int) override {}
    void LevelFinishEvent(int, const std::string&) override {}
    void ContinueLevelPressed() override {}
    void ChangeAbGroup(const std::string&, const std::string&) override {}
    void PopUp(const std::string&, const std::string&, const std::string&) override {}
    void Technical(const std::string&, bool, int) override {}
    void TechData(int, const std::string&, const std::string&, int, int, const std::string&,
                  const std::string&) override {}
    void ResultWindow(int, const std::string&, int, const std::string&, const std::string&, int, const std::string&,
                      const std::string&, int, bool, int, bool) override {}
    // Shares its name with the longer form above. A derived fake that overrides one of the two
    // hides the other for calls made through its own type, while calls through the interface still
    // reach both.
    void ResultWindow(const std::string&, bool, int, bool) override {}
    void SkinChange(const std::string&) override {}
    void SoftCurrency(const std::string&, const std::string&, int) override {}
    void AppUpdate(const std::string&) override {}
    void ChestUnlock(int, const std::string&, bool, int) override {}
    void EventAction(const std::string&, int, const std::string&, int, int) override {}
    void UpdateCar(const std::string&, int, float) override {}
    void FreePass(const std::string&, int) override {}
    void TutorialStart(const std::string&) override {}
    void TutorialFinish(const std::string&) override {}

    // Lists the bases for reflection and describes no members, as there are none.
    BOOST_DESCRIBE_CLASS(QuietAnalytics, (Object, Analytics::IGameAnalytics), (), (), ())
};
