// Builds each popup, opens it and checks what a player would notice: every button a full touch target, every text
// inside its box and none mirrored. With a GL device it also draws the popups over a street.
#include "content/render_test_window.h"
#include "content/screens/ui/exit_popup.h"
#include "content/screens/ui/info_popup_screen.h"
#include "content/screens/ui/settings_popup.h"
#include "content/screens/ui/toast_popup.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/exit_to_menu_popup.h"
#include "flow/ui/flow_ui_fakes.h"
#include "flow/ui/info_popup.h"
#include "flow/ui/register_flow_ui_types.h"
#include "flow/ui/settings_manager.h"
#include "flow/ui/settings_panel_control.h"
#include "flow/ui/system_message_config.h"
#include "flow/ui/system_message_popup.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/level/game_loader.h"
#include "services/assets/asset_manager.h"
#include "support/engine_test.h"
#include "support/memory_progress_manager.h"

namespace {

// Gives the popups the services they look up, as fakes or as real managers over an in-memory save,
// and an empty canvas to be built under. A test builds a popup below hud, opens it, steps the
// engine past its animation and then reads the visible texts, taps buttons by object name or asks
// the fakes what was recorded. No GL device is needed, since layout and touches work without
// drawing.
class ScreensTest : public EngineTest {
protected:
    void SetUp() override {
        Game::FlowUi::RegisterTypes();
        Screen::Resize(540, 960);
        settings.SetProgressManager(&saves);
        // The list's type is spelled out because the elements are pointers to different classes
        // and would not agree on one by themselves. BindExisting takes a reference: the services
        // stay members of the fixture.
        for (Object* service :
             std::initializer_list<Object*>{&settings, &analytics, &haptics, &scenes, &levels, &configs})
            Engine::Services().BindExisting(*service);
        backKey = &Scenes::NewObject("BackButtonManager").Add<Game::BackButton::BackButtonManager>();
        Engine::Services().BindExisting(*backKey);
        hud = &Scenes::NewObject("HUD");
        hud->Add<RectTransform>();
        hud->Add<Canvas>();
    }

    /// Every button under `root` that a player can see, and its size in canvas units.
    static std::vector<std::pair<std::string, Vec2>> Buttons(SceneObject& root) {
        std::vector<std::pair<std::string, Vec2>> found;
        for (const Ref<Button>& button : root.GetAllInChildren<Button>())
            if (button->Owner().ActiveInHierarchy())
                found.emplace_back(button->Owner().Name(), button->Owner().Get<RectTransform>()->Size());
        return found;
    }

    /// What a player would notice on the screen under `root`.
    void ExpectPlayable(SceneObject& root, int expectedButtons) {
        UiSystem::Current().Layout();
        const auto buttons = Buttons(root);
        EXPECT_EQ(int(buttons.size()), expectedButtons) << root.Name();
        for (const auto& [name, size] : buttons) {
            EXPECT_GE(size.x, 130) << name;
            EXPECT_GE(size.y, 130) << name;
        }
        for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
            if (!label->Owner().ActiveInHierarchy()) continue;
            const Vec2 box = label->Owner().Get<RectTransform>()->Size();
            const TextLayout& layout = label->LayoutFor(box);
            EXPECT_FALSE(layout.overflows) << "'" << label->Text() << "' in " << label->Owner().Name();
            EXPECT_LE(layout.extent.x, box.x) << label->Text();
            EXPECT_LE(layout.extent.y, box.y) << label->Text();
            // A label may shrink its text to fit, but not below 60 percent of the size it asks
            // for: one set to 50 must still be drawn at 30 or more.
            EXPECT_GE(layout.size, label->settings.size * 0.6f) << label->Text();
            // Right-driving cities mirror the world, never the screens.
            const Mat4 world = label->Owner().WorldMatrix();
            EXPECT_GT(world[0][0], 0) << label->Text();
        }
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const VisibleText& text : UiSystem::Current().VisibleTexts()) texts.push_back(text.text);
        return texts;
    }

    // Touches the middle of the named object as a finger would. The layout is brought up to date
    // first, as a popup shown a moment ago may not have its place yet. Press and release fall in
    // separate steps so that the UI sees both. A failed ASSERT leaves this helper but not the test
    // that called it.
    void Tap(std::string_view name) {
        UiSystem::Current().Layout();
        Ref<SceneObject> target = UiSystem::Current().FindVisible(name);
        ASSERT_TRUE(target) << name;
        const Vec2 at = UiSystem::Current().ScreenCenterOf(*target).value();
        Input::ReportPress(at);
        Step();
        Input::ReportRelease();
        Step();
    }

    // Declared before settings, which keeps a pointer to it: members are destroyed in reverse
    // order, so the save outlives its user.
    MemoryProgressManager saves;
    Game::Settings::SettingsManager settings;
    FakeAnalytics analytics;
    FakeHaptics haptics;
    FakeSceneManager scenes;
    HandLevels levels;
    SceneSetProvider configs;
    // The scene owns the back-button manager and the HUD; these two pointers are borrowed and hold
    // for the length of a test.
    Game::BackButton::BackButtonManager* backKey = nullptr;
    SceneObject* hud = nullptr;
};

}  // namespace

TEST_F(ScreensTest, TheSettingsPopupOpensWithFullSizedControlsAndTextsThatFit) {
    auto& panel = ScreensUi::BuildSettingsPopup(*hud);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_TRUE(Buttons(*hud).empty());
    panel.OpenSettingsPanel();
    StepSeconds(0.3f);
    // Close, the two switches and the consent button; the privacy-options button needs a consent manager.
    ExpectPlayable(*hud, 4);
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf({"SETTINGS", "MUSIC", "SOUND EFFECTS", "VIBRATION", "SOUND", "ON", "CONSENT"}));
    // Sliders are not buttons, so ExpectPlayable does not measure them; their height gets the same
    // 130 units here.
    for (const char* slider : {"MusicSlider", "SfxSlider"}) {
        Vec2 size = hud->FindDescendant(slider)->Get<RectTransform>()->Size();
        EXPECT_GE(size.y, 130) << slider;
    }
}

TEST_F(ScreensTest, EveryTextOfTheOpenPopupsIsWhollyOnScreenFromThreeByFourToNineByTwentyOne) {
    auto& panel = ScreensUi::BuildSettingsPopup(*hud);
    auto& exitPopup = ScreensUi::BuildExitToMenuPopup(*hud);
    for (auto [width, height] : {std::pair{600, 800}, {540, 960}, {450, 1050}, {1280, 720}}) {
        // Both popups are built once and have to follow each resize. The sizes are 3:4, 9:16, 9:21
        // (450 / 1050) and a landscape window of 16:9.
        Screen::Resize(width, height);
        for (bool settingsShown : {true, false}) {
            if (settingsShown) {
                panel.OpenSettingsPanel();
                StepSeconds(0.3f);
            } else {
                // One popup at a time: the settings close before the exit popup shows, and that
                // one is hidden before the next size opens the settings again.
                panel.CloseSettingsPanel();
                exitPopup.Show();
                Step();
            }
            UiSystem::Current().Layout();
            int texts = 0;
            for (const VisibleText& text : UiSystem::Current().VisibleTexts()) {
                // Texts that do not belong to the HUD are no concern of this test and must not add
                // to the count.
                if (!text.object->IsWithin(*hud)) continue;
                texts++;
                EXPECT_GE(text.bounds.x, 0) << text.text << " at " << width << "x" << height;
                EXPECT_GE(text.bounds.y, 0) << text.text << " at " << width << "x" << height;
                EXPECT_LE(text.bounds.x + text.bounds.width, width) << text.text << " at " << width << "x" << height;
                EXPECT_LE(text.bounds.y + text.bounds.height, height) << text.text << " at " << width << "x" << height;
            }
            // Without a least number, a popup that failed to open would pass, as there would be no
            // text to find off the screen.
            EXPECT_GE(texts, settingsShown ? 8 : 4) << width << "x" << height;
        }
        exitPopup.Hide();
    }
}

TEST_F(ScreensTest, TheSettingsPopupAnswersTheFinger) {
    auto& panel = ScreensUi::BuildSettingsPopup(*hud);
    panel.OpenSettingsPanel();
    StepSeconds(0.3f);
    Tap("VibrationButton");
    EXPECT_FALSE(settings.VibrationEnabled());
    EXPECT_THAT(Texts(), testing::Contains("OFF"));
    Tap("SoundButton");
    EXPECT_FALSE(AudioManagerOld::Instance()->AudioEnabled());

    // A press at the left end of the music slider and a drag to three quarters.
    SceneObject& track = *hud->FindDescendant("MusicSlider")->Find("Track");
    UiSystem& ui = UiSystem::Current();
    ui.Layout();
    // The offsets are added in canvas units and turned back into pixels, so they hold at any
    // screen scale. They suit a track 660 units long: 330 left of the middle is 0.5 - 330 / 660 =
    // 0, and 165 right of it is 0.5 + 165 / 660 = 0.75.
    const Vec2 left = ui.CanvasToScreen(ui.ScreenToCanvas(ui.ScreenCenterOf(track).value()) - Vec2(330, 0));
    const Vec2 right = ui.CanvasToScreen(ui.ScreenToCanvas(ui.ScreenCenterOf(track).value()) + Vec2(165, 0));
    Input::ReportPress(left);
    Step();
    EXPECT_NEAR(settings.MusicVolume(), 0.01f, 0.02f);
    Input::ReportMove(right);
    Step();
    Input::ReportRelease();
    Step();
    EXPECT_NEAR(settings.MusicVolume(), 0.75f, 0.03f);
    // The volume changes at the press and again at the move, yet the whole drag is reported as one
    // event.
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "settings music_volume_changed"), 1);

    Tap("CloseButton");
    EXPECT_FALSE(panel.IsOpen());
    // A closed popup must leave no entry behind with the back-button manager.
    EXPECT_EQ(backKey->Count(), 0);
}

TEST_F(ScreensTest, TheExitPopupOffersToGoOnOrToLeave) {
    Scenes::NewObject("GameLoader").Add<GameLoader>().GameScene = "game-scene";
    auto& popup = ScreensUi::BuildExitToMenuPopup(*hud);
    EXPECT_FALSE(popup.IsShown());
    popup.Show();
    Step();
    ExpectPlayable(*hud, 2);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"PAUSED", "CONTINUE", "EXIT TO MENU"}));
    Tap("ContinueButton");
    EXPECT_FALSE(popup.IsShown());
    popup.Show();
    Tap("ExitButton");
    // ElementsAre asks for exactly one load, so this also shows that the tap on Continue loaded
    // nothing.
    EXPECT_THAT(scenes.loads, testing::ElementsAre("Game at once"));
}

TEST_F(ScreensTest, TheInfoPopupShowsItsTitleAndTextUntilOk) {
    auto& info = ScreensUi::BuildInfoPopup(*hud);
    info.Show("NO CONNECTION", "Check your internet connection and try again.");
    Step();
    ExpectPlayable(*hud, 1);
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf({"NO CONNECTION", "Check your internet connection and try again.", "OK"}));
    Tap("OkButton");
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("OK")));
}

TEST_F(ScreensTest, ToastsFitTheStandardMessagesAndTakeNoTouches) {
    // The templates have to be registered before the asset manager is asked for them by address
    // below.
    ScreensUi::RegisterSystemMessageTemplates();
    Engine::Services().Bind<AssetManager>();
    const UI::InfoDialog::SystemMessageConfig config;
    for (const std::string& address : {config.GeneralPopup, config.AttentionPopup}) {
        std::shared_ptr<TemplateAsset> asset =
            Await(Engine::Services().Resolve<IAssetManager>().LoadAsset<TemplateAsset>("Toasts", address));
        SceneObject& toast = Instantiate(asset->Source);
        auto& popup = *toast.Get<UI::InfoDialog::SystemMessagePopup>();
        // The same toast serves both messages, so it must hide itself and not be destroyed, and
        // Initialize has to bring it back.
        for (const char* message : {"No AD available", "No internet connection"}) {
            popup.Initialize(message);
            StepSeconds(1);
            ExpectPlayable(toast, 0);
            EXPECT_THAT(Texts(), testing::Contains(message));
            EXPECT_TRUE(UiSystem::Current().HitTestAll(UiSystem::Current().CanvasToScreen({0, 0})).empty());
            // With the second already stepped this makes 2.5 seconds, by which time the toast has
            // to be gone.
            StepSeconds(1.5f);
            EXPECT_FALSE(toast.ActiveSelf());
        }
    }
}

namespace {

/// The popups drawn over the test street, saved where a person can look at them.
class ScreenPictureTest : public ScreensTest {
protected:
    // The device comes first, so a machine without a window or OpenGL skips before any service is
    // bound. TearDown runs even then, hence its check for a device.
    void SetUp() override {
        std::string error;
        if (!TestWindow(error)) GTEST_SKIP() << "no window here: " << error;
        try {
            graphics.StartDevice();
        } catch (const std::exception& problem) {
            GTEST_SKIP() << "no OpenGL ES 3 here: " << problem.what();
        }
        graphics.SetOffscreen(true);
        ScreensTest::SetUp();
        Engine::Services().BindExisting(consent);
        BuildStreet();
    }
    void TearDown() override {
        if (graphics.HasDevice()) graphics.StopDevice();
        ScreensTest::TearDown();
    }

    /// A bright street seen from above and behind, for the popups to sit over.
    static void BuildStreet() {
        // One material serves all the pieces; their colours are given to the meshes.
        const SharedMaterial plain = Share(Material{});
        auto add = [&](Mesh mesh, Vec3 at) {
            Scenes::NewObject("Scenery").SetLocalPosition(at).Add<MeshRenderer>(Share(std::move(mesh)), plain);
        };
        add(MeshKit::Quad({200, 200}, Color::Hex(0x8ccf6b)), {0, -0.01f, 40});
        add(MeshKit::Box({8, 0.1f, 200}, Color::Hex(0x575d6b)), {0, -0.05f, 40});
        const Color walls[] = {Color::Hex(0xc8553d), Color::Hex(0xf2e3c6), Color::Hex(0x4fb0a5), Color::Hex(0xf7d06b)};
        // Eight pairs of houses, 9 units apart along the road and 9 to either side. Heights repeat
        // as 5, 7, 9. The colour index is one further on the right, so the first pair takes
        // colours 0 and 1, the fourth 3 and 0, and facing houses differ.
        for (int i = 0; i < 8; i++)
            for (float side : {-1.f, 1.f})
                add(MeshKit::Box({6, 5.f + float(i % 3) * 2, 7}, walls[(i + (side > 0)) % 4], 0.2f),
                    {side * 9, 0, float(i) * 9});
        add(MeshKit::Box({1.9f, 1.4f, 4}, Color::Hex(0xffc21a), 0.25f), {-2, 0, 4});
        Scenes::NewObject("Sun").SetLocalEulerAngles({60, 100, 0}).Add<Sun>();
        SceneObject& eye = Scenes::NewObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition({-2, 9, -8});
        eye.LookAt({-2, 0, 12});
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = 48;
        camera.clearColor = Color::Hex(0xa8dcf0);
    }

    /// Draws a frame and keeps it as a picture in the temporary folder.
    void Shoot(const std::string& name) {
        // Steps once so that the latest changes are in the picture. Reading the file back proves
        // that it was written at full size; how it looks is left to a person.
        Step();
        const auto file = std::filesystem::temp_directory_path() / ("fareloop-flowui-" + name + ".png");
        graphics.Shot(file);
        Image shot = Image::LoadPng(file);
        EXPECT_EQ(shot.width, 540);
        EXPECT_EQ(shot.height, 960);
    }

    Graphics& graphics = Graphics::Current();
    FakeConsent consent;
};

}  // namespace

TEST_F(ScreenPictureTest, SettingsAndExitPopupsOverTheStreet) {
    auto& settingsPopup = ScreensUi::BuildSettingsPopup(*hud);
    settingsPopup.OpenSettingsPanel();
    StepSeconds(0.5f);
    Shoot("settings-popup");
    settingsPopup.CloseSettingsPanel();
    auto& exitPopup = ScreensUi::BuildExitToMenuPopup(*hud);
    exitPopup.Show();
    Step(2);
    Shoot("exit-popup");
    exitPopup.Hide();

    SceneObject& toast =
        Instantiate(Template("Toast", [](SceneObject& root) { ScreensUi::BuildSystemMessagePopup(root, false); }));
    toast.Get<UI::InfoDialog::SystemMessagePopup>()->Initialize("No internet connection");
    StepSeconds(0.6f);
    Shoot("toast");
    // The toast has been up for about 0.6 seconds; two more take it past the 2.5 after which it is
    // gone, so it stays out of the next picture.
    StepSeconds(2);

    ScreensUi::BuildInfoPopup(*hud).Show("NO CONNECTION", "Check your internet connection and try again.");
    Step();
    Shoot("info-popup");
}
