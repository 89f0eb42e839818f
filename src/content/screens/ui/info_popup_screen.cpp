/*
 * Builds a dialog with a blank title and description, connects its OK button to Hide, and leaves
 * the whole layer switched off. The component sits on that same layer, so it is inactive too until
 * the dialog is shown.
 */
#include "content/screens/ui/info_popup_screen.h"

#include "content/screens/ui/screen_parts.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "flow/ui/info_popup.h"

namespace ScreensUi {

namespace {

// Higher than the exit popup's 60, so this dialog comes out on top when both are open.
constexpr int SortOrder = 70;
constexpr Vec2 Top{0.5f, 1};

}  // namespace

UI::InfoDialog::InfoPopup& BuildInfoPopup(SceneObject& parent) {
    SceneObject& layer = ScreenLayer(parent, "InfoPopup", SortOrder);
    Dimmer(layer);
    SceneObject& panel = RoundedPanel(layer, "Panel", {0.5f, 0.5f}, {860, 760}, {0, 0}, Colours::Panel).Owner();
    UiImage& header = RoundedPanel(panel, "Header", Top, {860, 180}, {0, -90}, Colours::Header);
    header.shadowColor = Colors::Clear;
    Label& title = OutlinedText(header.Owner(), "Title", "", {0.5f, 0.5f}, {700, 140}, {0, 0}, 80);
    Label& description = Text(panel, "Description", "", Top, {740, 300}, {0, -360}, 56);
    Button& ok = ThickButton(panel, "OkButton", "OK", Top, {480, 170}, {0, -625}, widgets::ButtonKind::Go);

    auto& popup = layer.Add<UI::InfoDialog::InfoPopup>();
    popup._title = title;
    popup._description = description;
    popup._scaleTarget = panel;
    // The handler holds a Ref by value, because the local reference ends with this function while
    // the button keeps the handler.
    Ref<UI::InfoDialog::InfoPopup> owner = popup;
    ok.onClick.Add(popup, [owner] { owner->Hide(); });
    layer.SetActive(false);
    return popup;
}

}  // namespace ScreensUi
