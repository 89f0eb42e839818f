/*
 * Fakes for the services that the screens call, used by several test programs. Most write each
 * request as a short string into a public list or count it, so a test can compare order and number
 * in one expression. What they answer comes from public fields or fixed return values, and no
 * request leaves the process. Where a screen listens to a service, the fake owns the action, and
 * the test decides when it fires.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "features/tutorial/tutorial_manager.h"
#include "flow/startup/scene_config.h"
#include "flow/startup/scene_manager.h"
#include "flow/ui/consent_forms.h"
#include "flow/ui/system_browser.h"
#include "gameplay/car/haptic_feedback_manager.h"
#include "gameplay/level/level_progress_manager.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "services/configs/config_provider.h"
#include "support/hand_levels.h"
#include "support/quiet_analytics.h"

/// Stand-ins for the services that the screens report to, each noting what it was asked.
struct FakeAnalytics final : QuietAnalytics {
    // The text before the space tells the kind of report and the rest is the caller's argument, so
    // opening a window with the id settings is noted as "open_window settings".
    void OpenWindow(const std::string& windowId) override { events.push_back("open_window " + windowId); }
    void Settings(const std::string& action) override { events.push_back("settings " + action); }

    std::vector<std::string> events;
};

struct FakeHaptics final : Object, IHapticFeedbackManager {
    void SetHapticImpact(ImpactType type) override {
        // Only medium impacts are counted; any other strength passes unnoticed and leaves the
        // count as it was.
        if (type == ImpactType::Medium) impacts++;
    }
    void ToggleHapticFeedbackStatus() override {}
    int impacts = 0;
};

// By default no tutorial is playing and every tutorial counts as completed, so nothing holds a
// screen back. A test sets the playing flag or fires the two actions itself, as no method here
// does so.
struct FakeTutorial final : Object, ITutorialManager {
    Velmora::DisposableActions::DisposableAction<>& TutorialStart() override { return started; }
    Velmora::DisposableActions::DisposableAction<>& TutorialComplete() override { return completed; }
    bool IsPlaying() const override { return playing; }
    bool IsTutorialCompleted(const TutorialConfig&) const override { return true; }
    const TutorialConfig* PlayingTutorialConfig() const override { return nullptr; }
    void ExecuteTutorial(TutorialConfig&) override {}
    void CancelTutorial() override {}
    void IsolateElement(RectTransform&, TutorialPointerSide, bool) override {}
    void RemoveIsolation() override {}
    void HighlightElement(SceneObject&, const HighlightData&) override {}
    Velmora::DisposableActions::DisposableAction<> started, completed;
    bool playing = false;
};

/// Notes each scene set it is asked to load.
struct FakeSceneManager final : Object, Scripts::Scenes::ISceneManager {
    Velmora::DisposableActions::DisposableAction<const Scripts::Scenes::SceneConfig*>& SceneActivateAction() override {
        return activated;
    }
    Velmora::Factory::IObjectCreator* ObjectCreator() const override { return nullptr; }
    void SetObjectCreator(Velmora::Factory::IObjectCreator*) override {}
    void Load(const Scripts::Scenes::SceneConfig& sceneConfig, bool allowSceneActivation) override {
        // Records the main scene's name with the activation mode, for example "Game at once" or
        // "Game held back". Nothing is loaded and the activation action does not fire.
        loads.push_back(sceneConfig.MainScene + (allowSceneActivation ? " at once" : " held back"));
    }
    // Both tasks are already complete, so code that awaits them goes on without waiting for a
    // load.
    Task<> LoadingTask() override { return CompletedTask(); }
    Task<> Activate() override { return CompletedTask(); }
    Velmora::DisposableActions::DisposableAction<const Scripts::Scenes::SceneConfig*> activated;
    std::vector<std::string> loads;
};

/// Holds the game's scene set, as the config collection does.
struct SceneSetProvider final : Object, Velmora::Configs::IConfigProvider {
    SceneSetProvider() {
        game.MainScene = "Game";
        // The id has to match the one that TryGet compares with, otherwise a config reference to
        // the scene set would not resolve.
        game.Id = Velmora::Utility::UniqueIdentifier("game-scene");
    }
    Velmora::Configs::Config* Get(std::string_view uid) override { return TryGet(uid); }
    // Returns a pointer to this object's own member, valid only as long as the provider lives. Any
    // other id gives null, and lookups by type find nothing.
    Velmora::Configs::Config* TryGet(std::string_view uid) override { return uid == "game-scene" ? &game : nullptr; }
    Velmora::Configs::Config* TryGetSingleton(const Type&) override { return nullptr; }
    std::vector<Velmora::Configs::Config*> GetAll(const Type&) override { return {}; }
    std::vector<Velmora::Configs::Config*> GetAll() override { return {}; }
    Scripts::Scenes::SceneConfig game;
};

struct FakeAdFree final : Object, Velmora::Ads::IAdFreeMode {
    bool IsActive() const override { return active; }
    Velmora::DisposableActions::DisposableAction<bool>& ActiveChangedAction() override { return changed; }
    // Mirrors the current state and keeps no memory: after Set(true) and Set(false) it answers
    // false again.
    bool WasEverActive() const override { return active; }
    bool ChangedThisRun() const override { return false; }
    // The state is stored first, so a listener that asks IsActive sees the new value. The action
    // fires even if the value is unchanged, which tests use to force a refresh.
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
    // A plain field without an action: a screen notices a change only when something else makes it
    // ask again.
    bool needCmp = true;
    std::vector<std::string> forms;
};

struct FakeBrowser final : Game::UI::ISystemBrowser {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};
