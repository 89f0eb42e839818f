/*
 * Runs the settings popup with the real settings service, sliders, back key manager and sound
 * player, and with fakes only for analytics and haptics. A slider move goes through the settings
 * slider into the stored setting and on to the mixer, while analytics hears of it only when the
 * gesture ends. Button presses change the state first and then the popup's text and color. The
 * fixture binds the services before any test builds the popup, because the control uses them as
 * soon as its object becomes active.
 */
#include "flow/ui/settings_panel_control.h"

#include "common/events/composite_disposable.h"
#include "common/events/observable_extensions.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "flow/ui/back_button_manager.h"
#include "flow/ui/register_flow_ui_types.h"
#include "flow/ui/settings_manager.h"
#include "flow/ui/settings_slider.h"
#include "flow_ui_fakes.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "support/engine_test.h"
#include "support/memory_progress_manager.h"

using namespace Game::Settings;
using namespace Velmora::DisposableActions;

namespace {

class SettingsPanelTest : public EngineTest {
protected:
    void SetUp() override {
        Game::FlowUi::RegisterTypes();
        settings.SetProgressManager(&saves);
        // The services have different types, so the list is spelled out as Object pointers to let
        // one loop bind them.
        for (Object* service : std::initializer_list<Object*>{&settings, &analytics, &haptics})
            Engine::Services().BindExisting(*service);
        backKey = &Scenes::NewObject("BackButtonManager").Add<Game::BackButton::BackButtonManager>();
        Engine::Services().BindExisting(*backKey);
    }

    // Puts the plain slider and the settings slider on one object and links them by hand; the
    // upper limit of 1 makes the slider's value equal to the volume.
    SettingsSlider& AddSlider(SceneObject& parent, std::string name) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.Add<RectTransform>().Anchor({0.5f, 0.5f}, {600, 130}, {0, 0});
        auto& control = object.Add<Slider>();
        auto& slider = object.Add<SettingsSlider>();
        slider._slider = control;
        slider._maxValue = 1;
        return slider;
    }

    /// The popup as a screen builder makes it: the control on an object that stays active, the popup hidden.
    SettingsPanelControl& Build() {
        SceneObject& holder = Scenes::NewObject("Settings");
        // Keeps the control from starting until every reference is set. The popup has its own
        // inactive flag, so it stays hidden when the holder is switched on at the end.
        holder.SetActive(false);
        SceneObject& popup = holder.AddChild("Popup");
        popup.SetActive(false);
        SceneObject& panel = popup.AddChild("Panel");
        auto& control = holder.Add<SettingsPanelControl>();
        control.popup = popup;
        control.SettingsPanel = panel;
        // The chained assignment also keeps the slider in the fixture, where tests move it without
        // going through the panel.
        control._musicVolume = music = &AddSlider(panel, "Music");
        control._sfxVolume = sfx = &AddSlider(panel, "Sfx");
        control.VibarationStateImage = panel.AddChild("Vibration").Add<UiImage>();
        control.VibrationStateText = panel.AddChild("VibrationText").Add<Label>();
        control.AudioStateImage = panel.AddChild("Sound").Add<UiImage>();
        control.AudioStateText = panel.AddChild("SoundText").Add<Label>();
        control.OnImage.color = Colors::White;
        control.OffImage.color = Colors::Black;
        holder.SetActive(true);
        return control;
    }

    static float MixerDb(std::string_view parameter) {
        // A parameter the mixer does not know gives 999, far from any level expected here, so the
        // comparison fails instead of passing by accident.
        return AudioSystem::Current().Mixer().GetFloat(parameter).value_or(999);
    }

    void PressBack() {
        // The back key is only reported here; the frame that follows delivers it to whoever
        // listens.
        Input::ReportBack();
        Step();
    }

    // Must stay above the settings service, which holds a pointer to it and is therefore destroyed
    // first.
    MemoryProgressManager saves;
    SettingsManager settings;
    FakeAnalytics analytics;
    FakeHaptics haptics;
    Game::BackButton::BackButtonManager* backKey = nullptr;
    SettingsSlider* music = nullptr;
    SettingsSlider* sfx = nullptr;
};

}  // namespace

TEST_F(SettingsPanelTest, CreatingThePopupStoresBothVolumesAndAppliesThem) {
    ASSERT_EQ(saves.Saved("SettingsManager"), "");
    Build();
    // Building writes the two default volumes into the record, while vibration stays null because
    // nothing has set it.
    EXPECT_EQ(saves.Saved("SettingsManager"),
              R"({"VibrationEnabled":null,"MusicVolume":0.5,"SfxVolume":0.25,"Values":null})");
    // The sound player's mixer takes them: 0.5 plays at 0 dB, 0.25 at -6 dB.
    EXPECT_NEAR(MixerDb("MusicVolume"), 0, 0.01f);
    EXPECT_NEAR(MixerDb("SfxVolume"), -6.02f, 0.01f);
    EXPECT_FLOAT_EQ(music->_slider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(sfx->_slider->Value(), 0.25f);
    // Setting the sliders to their starting values must not be reported as if the player had moved
    // them.
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(SettingsPanelTest, AVolumeFollowsEveryMoveAndIsReportedOnceWhenTheFingerLifts) {
    Build();
    music->OnPointerDown({});
    for (float value : {0.3f, 0.6f, 0.9f, 0.7f}) {
        music->_slider->SetValue(value);
        EXPECT_FLOAT_EQ(settings.MusicVolume(), value);
        // The level is 20 * log10(2 * volume), so 0.5 is the neutral point: 0.3 gives about -4.4
        // dB and 0.9 about +5.1 dB.
        EXPECT_NEAR(MixerDb("MusicVolume"), 20 * std::log10(2 * value), 0.01f);
    }
    // The end of the drag, the lifted finger and the explicit commit can all follow one gesture.
    // The first one reports the change, and the others find nothing left to report.
    music->OnEndDrag({});
    music->OnPointerUp({});
    music->CommitIfNeeded();
    EXPECT_THAT(analytics.events, testing::ElementsAre("settings music_volume_changed"));
    sfx->OnPointerDown({});
    sfx->_slider->SetValue(0.1f);
    sfx->OnPointerUp({});
    EXPECT_THAT(analytics.events, testing::ElementsAre("settings music_volume_changed", "settings sfx_volume_changed"));
    EXPECT_FLOAT_EQ(settings.SfxVolume(), 0.1f);
}

TEST_F(SettingsPanelTest, ASliderReportsTheRawTheClampedAndTheRoundedValue) {
    Build();
    std::vector<float> reports;
    AddListener<float>(music->OnValueChanged, [&](float value) { reports.push_back(value); });
    music->_slider->SetValue(0.12345f);
    music->_slider->SetValue(0);
    music->_slider->SetValue(0.0625f);
    // Each move raises three reports: the raw value, the value raised to at least 0.01, and that
    // value rounded to three decimals. So 0 gives 0, 0.01, 0.01, and 0.0625 ends at 0.062, since
    // the tie goes to the even digit. The last report is the one that stays in the setting.
    EXPECT_THAT(reports, testing::ElementsAre(0.12345f, 0.12345f, 0.123f, 0.f, 0.01f, 0.01f, 0.0625f, 0.0625f, 0.062f));
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.062f);
}

TEST_F(SettingsPanelTest, OnlyTurningVibrationOnIsFelt) {
    SettingsPanelControl& panel = Build();
    panel.OpenSettingsPanel();
    EXPECT_EQ(panel.VibrationStateText->Text(), "ON");
    // Vibration starts on by default, so the first press switches it off and must cause no impact;
    // the second press switches it on and causes exactly one.
    panel.OnHapticButtonPressed();
    EXPECT_FALSE(settings.VibrationEnabled());
    EXPECT_EQ(panel.VibrationStateText->Text(), "OFF");
    EXPECT_EQ(panel.VibarationStateImage->color, Colors::Black);
    EXPECT_EQ(haptics.impacts, 0);
    panel.OnHapticButtonPressed();
    EXPECT_TRUE(settings.VibrationEnabled());
    EXPECT_EQ(panel.VibrationStateText->Text(), "ON");
    EXPECT_EQ(haptics.impacts, 1);
    EXPECT_THAT(analytics.events,
                testing::ElementsAre("open_window settings", "settings vibration_off", "settings vibration_on"));
}

TEST_F(SettingsPanelTest, TheSoundButtonFlipsTheSoundPlayersSwitch) {
    SettingsPanelControl& panel = Build();
    panel.OpenSettingsPanel();
    EXPECT_EQ(panel.AudioStateText->Text(), "ON");
    panel.OnAudioButtonPressed();
    // The switch belongs to the sound player, not to the settings service, so its state is asked
    // there.
    EXPECT_FALSE(AudioManagerOld::Instance()->AudioEnabled());
    EXPECT_EQ(panel.AudioStateText->Text(), "OFF");
    panel.OnAudioButtonPressed();
    EXPECT_EQ(panel.AudioStateText->Text(), "ON");
    EXPECT_THAT(analytics.events,
                testing::ElementsAre("open_window settings", "settings sound_off", "settings sound_on"));
}

TEST_F(SettingsPanelTest, OverTheHomeScreenTheBackKeyClosesSettingsFirst) {
    SettingsPanelControl& panel = Build();
    int quits = 0;
    CompositeDisposable home;
    // The home screen subscribes before the popup opens. The popup, being the later one, takes the
    // first press, and the home listener gets the next one only after the popup has closed.
    AddTo(AddListener(*backKey, [&] { quits++; }), home);
    panel.OpenSettingsPanel();
    EXPECT_TRUE(panel.IsOpen());
    // Opening starts the panel at scale 0 and animates it; 0.3 seconds are enough to reach full
    // size.
    EXPECT_EQ(panel.SettingsPanel->LocalScale().x, 0);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(panel.SettingsPanel->LocalScale().x, 1);
    PressBack();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(quits, 0);
    PressBack();
    EXPECT_EQ(quits, 1);
}

TEST_F(SettingsPanelTest, ConsentSwitchShowsWhatItIsTold) {
    SettingsPanelControl& panel = Build();
    // The shared build leaves this label out, so the test adds it. The call only sets the text,
    // and the popup need not be open.
    panel.ConsentStateText = panel.SettingsPanel->AddChild("ConsentText").Add<Label>();
    panel.ConsentButtonActivity(true);
    EXPECT_EQ(panel.ConsentStateText->Text(), "ON");
    panel.ConsentButtonActivity(false);
    EXPECT_EQ(panel.ConsentStateText->Text(), "OFF");
}
