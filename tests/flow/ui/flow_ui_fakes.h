#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "features/tutorial/tutorial_manager.h"
#include "flow/ui/consent_forms.h"
#include "flow/ui/game_relauncher.h"
#include "flow/ui/system_browser.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "monetization/analytics/game_analytics_interfaces.h"

/// Stand-ins for the services that the screens report to, each noting what it was asked.
struct FakeAnalytics final : Object, Analytics::IGameAnalytics {
    void OpenWindow(const std::string& windowId) override { events.push_back("open_window " + windowId); }
    void Settings(const std::string& action) override { events.push_back("settings " + action); }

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

    std::vector<std::string> events;
};

struct FakeHaptics final : Object, IHapticFeedbackManager {
    void SetHapticImpact(ImpactType type) override {
        if (type == ImpactType::Medium) impacts++;
    }
    void ToggleHapticFeedbackStatus() override {}
    int impacts = 0;
};

struct FakeTutorial final : Object, ITutorialManager {
    Velmora::DisposableActions::DisposableAction<>& TutorialStart() override { return started; }
    Velmora::DisposableActions::DisposableAction<>& TutorialComplete() override { return completed; }
    bool IsPlaying() const override { return playing; }
    bool IsTutorialCompleted(const TutorialConfig&) const override { return true; }
    Velmora::DisposableActions::DisposableAction<> started, completed;
    bool playing = false;
};

struct FakeRelauncher final : Object, Game::UI::IGameRelauncher {
    void LaunchGame(bool allowSceneActivation) override { launches.push_back(allowSceneActivation); }
    std::vector<bool> launches;
};

struct FakeAdFree final : Object, Velmora::Ads::IAdFreeMode {
    bool IsActive() const override { return active; }
    Velmora::DisposableActions::DisposableAction<bool>& ActiveChangedAction() override { return changed; }
    bool WasEverActive() const override { return active; }
    bool ChangedThisRun() const override { return false; }
    void Set(bool value) {
        active = value;
        changed.Invoke(value);
    }
    Velmora::DisposableActions::DisposableAction<bool> changed;
    bool active = false;
};

struct FakeConsent final : Object, Game::UI::IConsentForms {
    bool NeedShowCmpButton() override { return needCmp; }
    void ShowCmpFromSettings() override { forms.push_back("cmp"); }
    void ShowGdprWindowFromSettings() override { forms.push_back("gdpr"); }
    bool needCmp = true;
    std::vector<std::string> forms;
};

struct FakeBrowser final : Game::UI::ISystemBrowser {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};
