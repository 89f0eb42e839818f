/*
 * Lays out the check point ribbon beyond the left edge and an end mark beyond the right one, then
 * gives both to CheckPointUIView, which is left to move and fade the ribbon.
 */
#include "content/screens/hud/check_point_banner.h"

#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "flow/hud/check_point_ui_view.h"

namespace HudScreens {

namespace {

// Travel comes to 540 + 410 + 40 = 990, so a ribbon centred there has its near edge at 580, 40
// units outside the canvas.
constexpr float Width = 820, Height = 150;
/// From off the left edge to the middle, and from there off the right edge, of the 1080-wide canvas.
constexpr float Travel = 540 + Width / 2 + 40;

}  // namespace

CheckPointUIView& BuildCheckPointBanner(SceneObject& hud) {
    SceneObject& root = hud.AddChild("CheckPointBanner");
    widgets::Place(root, widgets::Anchor::Fill, {0, 0});
    auto& view = root.Add<CheckPointUIView>();

    SceneObject& ribbon = widgets::Panel(root, "CheckPointRibbon",
                                         {.anchor = widgets::Anchor::Top,
                                          .size = {Width, Height},
                                          .position = {-Travel, -560},
                                          .color = widgets::palette::Go,
                                          .cornerRadius = Height / 2});
    view.image = ribbon.Get<UiImage>();
    view.group = &ribbon.Add<CanvasGroup>();
    widgets::Label(ribbon, "CHECKPOINT", widgets::TextStyle::Heading);

    // An empty object without size that only marks a point. It is at mid-height, while the ribbon
    // is placed from the top edge, so only their x positions mirror each other.
    SceneObject& destination = root.AddChild("Destination");
    widgets::Place(destination, widgets::Anchor::Centre, {0, 0}, {Travel, 0});
    view._destination = destination;
    return view;
}

}  // namespace HudScreens
