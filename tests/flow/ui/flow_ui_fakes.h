#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "flow/ui/game_relauncher.h"
#include "flow/ui/privacy_options.h"
#include "flow/ui/sound_switch.h"
#include "flow/ui/system_browser.h"
#include "flow/ui/tutorial_state.h"
#include "flow/ui/ui_analytics.h"
#include "flow/ui/ui_haptics.h"

/// Stand-ins for the services that the screens report to, each noting what it was asked.
struct FakeAnalytics final : Object, Game::UI::IUiAnalytics {
    void OpenWindow(const std::string& windowId) override { events.push_back("open_window " + windowId); }
    void Settings(const std::string& action) override { events.push_back("settings " + action); }
    std::vector<std::string> events;
};

struct FakeHaptics final : Object, Game::UI::IUiHaptics {
    void MediumImpact() override { impacts++; }
    int impacts = 0;
};

struct FakeSound final : Object, Game::UI::ISoundSwitch {
    void SetMusicVolume(float volume) override { music.push_back(volume); }
    void SetSfxVolume(float volume) override { sfx.push_back(volume); }
    bool AudioEnabled() override { return enabled; }
    bool ToggleAudioState() override { return enabled = !enabled; }
    void StopPlayingLoop() override { loopStops++; }
    std::vector<float> music, sfx;
    bool enabled = true;
    int loopStops = 0;
};

struct FakeTutorial final : Object, Game::UI::ITutorialState {
    bool IsPlaying() const override { return playing; }
    bool playing = false;
};

struct FakeRelauncher final : Object, Game::UI::IGameRelauncher {
    void LaunchGame(bool allowSceneActivation) override { launches.push_back(allowSceneActivation); }
    std::vector<bool> launches;
};

struct FakePrivacy final : Object, Game::UI::IPrivacyOptions {
    bool IsAdFree() const override { return adFree; }
    Velmora::DisposableActions::DisposableAction<>& AdFreeChanged() override { return adFreeChanged; }
    bool NeedShowCmpButton() override { return needCmp; }
    void ShowCmpFromSettings() override { forms.push_back("cmp"); }
    void ShowGdprWindowFromSettings() override { forms.push_back("gdpr"); }
    void SetAdFree(bool value) {
        adFree = value;
        adFreeChanged.Invoke();
    }
    Velmora::DisposableActions::DisposableAction<> adFreeChanged;
    bool adFree = false;
    bool needCmp = true;
    std::vector<std::string> forms;
};

struct FakeBrowser final : Game::UI::ISystemBrowser {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};
