/*
 * Builds the debug layer and wires it to a DebugPanelWindow that sits on the layer itself. A small
 * button opens the window, whose card holds a title, two page arrows, a close button and an empty
 * container for rows. The rows are not made here: the control receives the container and a
 * function that builds one button for a given index.
 */
#include "content/screens/cheats/debug_panel_screen.h"

#include "content/screens/ui/screen_parts.h"
#include "content/widgets/thick_button.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/cheats/debug_panel_window.h"
#include "features/cheats/fps_display.h"

namespace CheatScreens {
namespace {

using namespace ScreensUi;
using widgets::ButtonKind;

// Above every screen of the game, the toasts included.
constexpr int SortOrder = 900;
constexpr float WindowWidth = 1000;
constexpr float WindowHeight = 1780;
// The step from one row to the next; the button is 14 shorter, which leaves the gap. Row 0 is
// centred 230 below the card's top and row 11 at 230 + 11 * 134 = 1704, so its lower edge at 1764
// is the last to fit the height of 1780.
constexpr float RowHeight = 134;
constexpr float RowsTop = -230;
// The arrows end 180 from the card's left and begin 640 from it.
constexpr float TitleCentre = 410;
// 410 ± 220 spans 190 to 630, which keeps 10 clear of either arrow.
constexpr float TitleWidth = 440;

}  // namespace

Template DebugPanelScreen() {
    static const Template screen("DebugPanelScreen", BuildDebugPanelScreen);
    return screen;
}

void BuildDebugPanelScreen(SceneObject& root) {
    SceneObject& layer = ScreenLayer(root, "DebugLayer", SortOrder);
    auto& control = layer.Add<Quorrel::Cheats::DebugPanelWindow>();
    layer.Add<Quorrel::Cheats::FPSDisplay>();

    Button& open = ThickButton(layer, "DebugButton", "DBG", {0, 0}, {150, 130}, {95, 300}, ButtonKind::Neutral);
    open.onClick.Add(control, [&control] { control.Open(); });

    SceneObject& window = layer.AddChild("DebugWindow");
    window.Add<RectTransform>().Stretch();
    Dimmer(window);
    UiImage& card =
        RoundedPanel(window, "DebugCard", {0.5f, 0.5f}, {WindowWidth, WindowHeight}, {0, 0}, Colours::Panel);
    SceneObject& panel = card.Owner();
    // Between the page arrows, a long category name shrinks to fit rather than running under them.
    control.title = &Text(panel, "DebugTitle", "", {0, 1}, {TitleWidth, 110}, {TitleCentre, -80}, 50);
    control.title->settings.bestFit = true;
    control.title->settings.minSize = 28;
    control.title->settings.maxSize = 50;
    Button& previous = ThickButton(panel, "DebugPrevious", "<", {0, 1}, {140, 130}, {110, -80}, ButtonKind::Neutral);
    previous.onClick.Add(control, [&control] { control.Turn(-1); });
    Button& next = ThickButton(panel, "DebugNext", ">", {1, 1}, {140, 130}, {-290, -80}, ButtonKind::Neutral);
    next.onClick.Add(control, [&control] { control.Turn(1); });
    Button& close = ThickButton(panel, "DebugClose", "X", {1, 1}, {140, 130}, {-110, -80}, ButtonKind::Decline);
    close.onClick.Add(control, [&control] { control.Close(); });

    SceneObject& rows = panel.AddChild("DebugRows");
    rows.Add<RectTransform>().Stretch();
    control.rows = rows;
    // The row comes with an empty caption and no click handler; whoever calls this has to supply
    // both.
    control.makeRow = [](SceneObject& parent, int index) -> Button& {
        return ThickButton(parent, "DebugRow" + std::to_string(index), "", {0.5f, 1},
                           {WindowWidth - 80, RowHeight - 14}, {0, RowsTop - RowHeight * float(index)}, ButtonKind::Go);
    };
    control.window = window;
    // Only the window is switched off. The control and the opening button sit on the layer, so
    // they stay active and can bring it back.
    window.SetActive(false);
}

}  // namespace CheatScreens
