/*
 * Builds the pause popup in two levels: a layer that carries the ExitToMenuPopup component and
 * stays active, and under it the visible popup, which starts switched off. This lets the component
 * run while nothing is on the screen.
 */
#include "content/screens/ui/exit_popup.h"

#include "content/screens/ui/screen_parts.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/ui/exit_to_menu_popup.h"

namespace ScreensUi {

namespace {

constexpr int SortOrder = 60;
constexpr Vec2 Top{0.5f, 1};

}  // namespace

GameUI::ExitToMenuPopup& BuildExitToMenuPopup(SceneObject& parent) {
    SceneObject& layer = ScreenLayer(parent, "ExitToMenuPopup", SortOrder);
    // The layer is off during the build so that the component does not start before its popup and
    // buttons are assigned. It is switched on again as the last step.
    layer.SetActive(false);
    SceneObject& popup = layer.AddChild("Popup");
    popup.Add<RectTransform>().Stretch();
    popup.SetActive(false);
    Dimmer(popup);

    SceneObject& panel = RoundedPanel(popup, "Panel", {0.5f, 0.5f}, {860, 820}, {0, 0}, Colours::Panel).Owner();
    // Positions here give an element's middle: −90 with a height of 180 puts the header flush with
    // the panel's top.
    UiImage& header = RoundedPanel(panel, "Header", Top, {860, 180}, {0, -90}, Colours::Header);
    header.shadowColor = Colors::Clear;
    OutlinedText(header.Owner(), "Title", "PAUSED", {0.5f, 0.5f}, {600, 140}, {0, 0}, 88);
    Text(panel, "Question", "Leave this ride and go back to the menu?", Top, {740, 200}, {0, -320}, 58);
    Button& resume =
        ThickButton(panel, "ContinueButton", "CONTINUE", Top, {620, 170}, {0, -545}, widgets::ButtonKind::Go);
    Button& exit =
        ThickButton(panel, "ExitButton", "EXIT TO MENU", Top, {620, 140}, {0, -715}, widgets::ButtonKind::Decline);

    auto& control = layer.Add<GameUI::ExitToMenuPopup>();
    control.popup = popup;
    control._continueButton = resume;
    control._exitButton = exit;
    layer.SetActive(true);
    return control;
}

}  // namespace ScreensUi
