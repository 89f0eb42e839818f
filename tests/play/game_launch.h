#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/game.h"
#include "common/events/observable_extensions.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_system.h"
#include "gameplay/level/level_manager.h"
#include "platform/platform.h"
#include "services/initialization/initialization_manager.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

/// The whole game on a data folder of its own, as `fareloop` starts it, without a window: the device, the composition
/// root and the start-up list. A test may close it and launch it again, at another version, on the same folder. As in
/// the driver, the clock is simulated, a sixtieth of a second a frame, so that what is seeded from it (the investors'
/// dice) comes out the same on every run.
class GameLaunchTest : public testing::Test {
protected:
    /// Runs frames until the loading screen has run the start-up list to its end, within `frames` frames; a web
    /// answer may take a moment of real time.
    void Launch(std::string version = {}, int frames = 600, bool mustStart = true) {
        if (!clock) {
            auto simulated = std::make_unique<ManualClock>();
            clock = simulated.get();
            Clock::Install(std::move(simulated));
        }
        platform = OpenPlatform({.dataDir = dataDir, .appVersion = std::move(version)});
        engine = std::make_unique<Engine>();
        ComposeGame(*engine, {});
        auto started = std::make_shared<bool>(false);
        Velmora::DisposableActions::AddListener(Service<InitializationManager>().OnComplete(),
                                                [started] { *started = true; });
        engine->Start();
        for (int frame = 0; frame < frames && !*started; frame++) {
            if (acceptConsent) AcceptConsentWindow();
            Frame();
            if (frames > 600) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (mustStart) ASSERT_TRUE(*started);
    }
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; frame++) Frame();
    }
    void Frame() {
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine->RunFrame(1.0 / 60);
    }
    /// Runs frames until the level is laid and waits for its first touch, and a second more.
    void WaitForTheLevel() {
        for (int frame = 0; frame < 900 && !(LevelManager::Instance() && LevelManager::Instance()->assigningDone);
             frame++)
            Step();
        Step(60);
    }
    /// Taps the middle of the visible element with that name or label, as a finger would, and lets its answer play.
    void TapVisible(std::string_view name) {
        UiSystem& ui = UiSystem::Current();
        Ref<SceneObject> element = ui.FindVisible(name);
        ASSERT_TRUE(element) << name << " is not visible";
        Input::ReportPress(*ui.ScreenCenterOf(*element));
        Step();
        Input::ReportRelease();
        Step(30);
    }
    /// The free pass shows its window once by itself before a level's first touch, from the level it opens on;
    /// a test that plays on past it closes the window as a player would.
    void CloseFreePassWindow() {
        UiSystem& ui = UiSystem::Current();
        Ref<SceneObject> close = ui.FindVisible("FreePassCloseButton");
        if (!close) return;
        Input::ReportPress(*ui.ScreenCenterOf(*close));
        Step();
        Input::ReportRelease();
        Step(30);
    }
    /// A first start asks for consent before the game goes on; a test that plays past it accepts as a player would,
    /// once the window has faded in.
    void AcceptConsentWindow() {
        UiSystem& ui = UiSystem::Current();
        Ref<SceneObject> accept = ui.FindVisible("GDPRAcceptButton");
        if (!accept) return;
        Input::ReportPress(*ui.ScreenCenterOf(*accept));
        Frame();
        Input::ReportRelease();
        Frame();
    }
    /// An orderly quit, as closing the window is.
    void Close() {
        engine->Quit();
        engine.reset();
        platform.reset();
    }
    template <class T>
    T& Service() {
        return Engine::Services().Resolve<T>();
    }
    void TearDown() override {
        if (engine) Close();
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }

    LogCapture log;
    TemporaryFolder folder;
    /// The device's data folder: `folder` unless a test plays a second device.
    std::filesystem::path dataDir = folder.Path();
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
    ManualClock* clock = nullptr;
    /// Whether `Launch` accepts the consent window of a first start.
    bool acceptConsent = true;
};
