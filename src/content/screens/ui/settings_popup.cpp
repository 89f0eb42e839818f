/*
 * Builds the settings popup from the kit's parts and connects it to its controls.
 * BuildSettingsPopup makes a layer with a hidden popup in it, fills the popup from top to bottom,
 * and hands the sliders, switch faces and labels to a SettingsPanelControl on the layer. Clicks on
 * the close button and the switches go to that control; the two privacy buttons have controls of
 * their own. The layer is off during all this and goes on as the last step.
 */
#include "content/screens/ui/settings_popup.h"

#include "content/screens/ui/screen_parts.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "flow/ui/privacy_button_control.h"
#include "flow/ui/settings_panel_control.h"
#include "flow/ui/settings_slider.h"

namespace ScreensUi {

using Game::Settings::SettingsPanelControl;
using Game::Settings::SettingsSlider;

namespace {

// Lower than the 100 of the system messages' canvas, so a toast still shows over the open
// settings.
constexpr int SortOrder = 50;
// The middle of the parent's top edge. Y grows upwards, so everything placed below it has a
// negative y.
constexpr Vec2 Top{0.5f, 1};
constexpr float RowWidth = 760;
// Leaves room for the handle: centred on an end of the track it reaches 48 units past it, and 660
// + 96 = 756 stays within the row's 760.
constexpr float TrackWidth = RowWidth - 100;

SettingsSlider& VolumeSlider(SceneObject& panel, std::string name, float y) {
    // The bar is as wide as its track, so that the handle stays under the finger; the handle overhangs its ends.
    SceneObject& object = Element(panel, std::move(name), Top, {TrackWidth, MinTouch}, {0, y});
    // Clear, but it takes the finger over the whole height of a touch.
    object.Add<UiImage>().color = Colors::Clear;
    auto& control = object.Add<Slider>();

    SceneObject& trackObject = object.AddChild("Track");
    // Equal insets above and below leave a bar 36 units high in the middle of the touch area; the
    // radius of 18 is half of that, which rounds its ends fully.
    trackObject.Add<RectTransform>().Stretch({0, (MinTouch - 36) / 2}, {0, (MinTouch - 36) / 2});
    auto& track = trackObject.Add<UiImage>();
    track.color = Colours::Track;
    track.cornerRadius = 18;
    // Track, fill and handle all let touches through, so the clear image on the slider's own
    // object is the one that gets them.
    track.raycastTarget = false;
    SceneObject& fill = track.Owner().AddChild("Fill");
    fill.Add<RectTransform>().Stretch();
    auto& fillImage = fill.Add<UiImage>();
    fillImage.color = Colours::Go;
    fillImage.cornerRadius = 18;
    fillImage.raycastTarget = false;
    auto& handle = Element(track.Owner(), "Handle", {0, 0.5f}, {96, 96}, {0, 0}).Add<UiImage>();
    handle.color = Colors::White;
    handle.cornerRadius = 48;
    handle.shadowColor = Colors::Black.WithAlpha(0.3f);
    handle.shadowOffset = {0, -6};
    handle.shadowSoftness = 16;
    handle.raycastTarget = false;
    control.fill = fill.Get<RectTransform>();
    control.handle = handle.Owner().Get<RectTransform>();

    auto& slider = object.Add<SettingsSlider>();
    slider._slider = control;
    // Volumes are kept from 0 to 1; the lowest step is still just audible.
    slider._minValue = 0.01f;
    slider._maxValue = 1;
    return slider;
}

// A position gives the middle of the box, so width and x must agree for titles to line up: 760
// wide at 0 and 460 wide at -150 both begin at -380.
Label& RowTitle(SceneObject& panel, std::string name, std::string text, Vec2 size, Vec2 position) {
    Label& label = Text(panel, std::move(name), std::move(text), Top, size, position, 60);
    label.settings.horizontal = HorizontalAlign::Left;
    return label;
}

/// A switch is a thick button whose face and label show its state.
Button& Switch(SceneObject& panel, std::string name, float y) {
    Button& button = ThickButton(panel, std::move(name), "ON", Top, {260, 150}, {250, y}, widgets::ButtonKind::Go);
    // The button's own image is its lower edge, and the face is a separate object. The control is
    // handed only the face and the label, so the edge gets a colour that isn't tied to the ON
    // state.
    button.Owner().Get<UiImage>()->color = Colours::Outline.Lighter(0.25f);
    return button;
}

}  // namespace

SettingsPanelControl& BuildSettingsPopup(SceneObject& parent) {
    SceneObject& layer = ScreenLayer(parent, "SettingsPopup", SortOrder);
    // The references are all in place before the control wakes up.
    layer.SetActive(false);
    // A child of the layer, so that it can be hidden while the layer, which carries the control,
    // stays active.
    SceneObject& popup = layer.AddChild("Popup");
    popup.Add<RectTransform>().Stretch();
    popup.SetActive(false);
    Dimmer(popup);

    UiImage& body = RoundedPanel(popup, "SettingsPanel", {0.5f, 0.5f}, {900, 1260}, {0, 0}, Colours::Panel);
    SceneObject& panel = body.Owner();
    UiImage& header = RoundedPanel(panel, "Header", Top, {900, 180}, {0, -90}, Colours::Header);
    header.shadowColor = Colors::Clear;
    OutlinedText(header.Owner(), "Title", "SETTINGS", {0.5f, 0.5f}, {560, 140}, {0, 0}, 88);
    Button& close =
        ThickButton(panel, "CloseButton", "X", {1, 1}, {140, 140}, {-90, -90}, widgets::ButtonKind::Neutral);
    // Red, so that it stands out on the blue header.
    constexpr Color CloseRed = Color::Hex(0xf0584a);
    close.Owner().Get<UiImage>()->color = CloseRed.Darker(0.32f);
    close.face->Owner().Get<UiImage>()->color = CloseRed;
    ButtonLabel(close).outlineColor = CloseRed.Darker(0.5f);

    auto& control = layer.Add<SettingsPanelControl>();
    control.popup = popup;
    control.SettingsPanel = panel;

    RowTitle(panel, "MusicTitle", "MUSIC", {RowWidth, 80}, {0, -250});
    control._musicVolume = VolumeSlider(panel, "MusicSlider", -350);
    RowTitle(panel, "SfxTitle", "SOUND EFFECTS", {RowWidth, 80}, {0, -470});
    control._sfxVolume = VolumeSlider(panel, "SfxSlider", -570);

    RowTitle(panel, "VibrationTitle", "VIBRATION", {460, 150}, {-150, -740});
    Button& vibration = Switch(panel, "VibrationButton", -740);
    RowTitle(panel, "SoundTitle", "SOUND", {460, 150}, {-150, -910});
    Button& sound = Switch(panel, "SoundButton", -910);

    control.VibarationStateImage = vibration.face->Owner().Get<UiImage>();
    control.VibrationStateText = ButtonLabel(vibration);
    control.AudioStateImage = sound.face->Owner().Get<UiImage>();
    control.AudioStateText = ButtonLabel(sound);
    control.OnImage.color = Colours::Go;
    control.OffImage.color = Colours::Off;

    // The privacy-options button shows only for some players: the row centres what it holds.
    SceneObject& privacyRow = Element(panel, "PrivacyRow", Top, {RowWidth, 150}, {0, -1100});
    // Two buttons of 370 and a gap of 20 fill the row's 760 exactly. The layout sets their places,
    // which is why both are built at {0, 0}.
    auto& row = privacyRow.Add<RowLayout>();
    row.mainAlign = LayoutAlign::Center;
    row.spacing = {20, 0};
    Button& privacy = ThickButton(privacyRow, "PrivacyButton", "PRIVACY", {0.5f, 0.5f}, {370, 150}, {0, 0},
                                  widgets::ButtonKind::Neutral);
    Button& consent = ThickButton(privacyRow, "ConsentButton", "CONSENT", {0.5f, 0.5f}, {370, 150}, {0, 0},
                                  widgets::ButtonKind::Neutral);
    auto& privacyControl = privacy.Owner().Add<Game::UI::Components::PrivacyButtonControl>();
    privacyControl.isCMPButton = true;
    auto& consentControl = consent.Owner().Add<Game::UI::Components::PrivacyButtonControl>();

    // The handlers keep their own copies of the Refs, because this function's locals are gone by
    // the time a click arrives.
    Ref<SettingsPanelControl> owner = control;
    close.onClick.Add(control, [owner] { owner->CloseSettingsPanel(); });
    vibration.onClick.Add(control, [owner] { owner->OnHapticButtonPressed(); });
    sound.onClick.Add(control, [owner] { owner->OnAudioButtonPressed(); });
    Ref<Game::UI::Components::PrivacyButtonControl> privacyRef = privacyControl, consentRef = consentControl;
    privacy.onClick.Add(privacyControl, [privacyRef] { privacyRef->OnClick(); });
    consent.onClick.Add(consentControl, [consentRef] { consentRef->OnClick(); });

    // Only the layer goes on; the popup inside it is still inactive, so nothing shows yet.
    layer.SetActive(true);
    return control;
}

}  // namespace ScreensUi
