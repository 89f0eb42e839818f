/*
 * Assembles the home overlay as a tree of scene objects and wires each piece into one
 * HomePanelControl. BuildHomePanel creates that control first, because the click handlers and
 * references that follow all point into it. The garage, merge and free pass buttons come from one
 * shared helper, while the VIP badge and the car count are put together by hand. The merge button
 * is the exception in control flow: it builds its own window and opens it without going through
 * the control.
 */
#include "content/screens/home/home_panel.h"

#include <string>

#include "collection/skins/character_skins_manager.h"
#include "content/screens/merge/merge_screen.h"
#include "content/screens/merge/merge_window.h"
#include "content/screens/tutorial/tutorial_layer.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/pop.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/freepass/free_pass_button.h"
#include "flow/home/home_panel_control.h"

namespace HomeScreens {
namespace {

using widgets::Anchor;
using widgets::TextStyle;
namespace palette = widgets::palette;

// The badge's resting colour; the brighter one below tints the shine and the look for an active
// VIP.
constexpr Color VipGold = Color::Hex(0xf2b632);
constexpr Color VipActive = Color::Hex(0xffd75e);

/// A square button at an edge, waiting off screen at `hiddenX` until the panel slides it in.
Button& EdgeButton(SceneObject& panel, const char* name, const char* icon, const char* caption, Anchor anchor,
                   float hiddenX, float y, widgets::ButtonKind kind) {
    // The button's own text stays empty because the icon and the caption are two labels with boxes
    // of their own.
    Button& button = widgets::Button(panel, name, {.kind = kind, .text = "", .anchor = anchor, .size = {220, 220}});
    button.Owner().Get<RectTransform>()->SetAnchoredPosition({hiddenX, y});
    // The labels hang on the button's face where there is one, and otherwise on the button itself,
    // so they have a parent in both cases.
    SceneObject& face = button.face ? button.face->Owner() : button.Owner();
    SceneObject& iconBox = face.AddChild("Icon");
    // On a face 220 high the icon takes 14 to 134 from the top and the caption the 70 units from
    // 134 to 204, so the two meet without overlapping.
    widgets::Place(iconBox, Anchor::Top, {200, 120}, {0, -14});
    widgets::Label(iconBox, icon, TextStyle::Heading);
    SceneObject& captionBox = face.AddChild("Caption");
    widgets::Place(captionBox, Anchor::Bottom, {210, 70}, {0, 16});
    widgets::Label(captionBox, caption, TextStyle::Small);
    return button;
}

}  // namespace

HomePanelControl& BuildHomePanel(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash) {
    SceneObject& panel = parent.AddChild("HomePanel");
    widgets::Place(panel, Anchor::Fill, {0, 0});
    auto& home = panel.Add<HomePanelControl>();
    home.currencyConfig = cash;

    Button& garage =
        EdgeButton(panel, "GarageButton", "🚗", "GARAGE", Anchor::Left, -116, 20, widgets::ButtonKind::Neutral);
    // The garage's references are filled in even though the button is switched off further down,
    // so the control does not meet empty fields.
    home.GarageButtonRect = garage.Owner().Get<RectTransform>();
    TutorialScreens::Tag(garage.Owner(), TutorialScreens::Tags::GarageButton);
    home._garageButton = &garage;
    // The handler captures the control by reference and must not run once the control is gone.
    garage.onClick.Add(home, [&home] { home.OpenGarage(); });
    SceneObject& lock = garage.Owner().AddChild("GarageLock");
    widgets::Place(lock, Anchor::Fill, {0, 0});
    auto& shade = lock.Add<UiImage>();
    shade.color = Color::Hex(0x1f2a3a, 0.55f);
    shade.cornerRadius = 40;
    // The shade covers the whole button, so it is kept out of touch tests and leaves the press to
    // the button beneath.
    shade.raycastTarget = false;
    // In the corner, as on the garage's locked cars, leaving the icon and the caption readable.
    SceneObject& padlock = lock.AddChild("Padlock");
    widgets::Place(padlock, Anchor::TopRight, {80, 80}, {-8, -8});
    widgets::Label(padlock, "🔒", TextStyle::Body);
    // The lock is left active, unlike the mark below, so the garage reads as locked until
    // something switches it off.
    home._garageLockHover = &lock;
    SceneObject& mark = garage.Owner().AddChild("GarageIndicator");
    widgets::Place(mark, Anchor::TopRight, {70, 70}, {10, 10});
    auto& dot = mark.Add<UiImage>();
    dot.color = Color::Hex(0xf0544f);
    // Half of the mark's 70 units, which makes the square a round dot.
    dot.cornerRadius = 35;
    dot.raycastTarget = false;
    widgets::Label(mark, "!", TextStyle::Body);
    mark.SetActive(false);
    home.garageIndicator = &mark;
    // The garage screen is not in the game yet.
    garage.Owner().SetActive(false);

    Button& merge =
        EdgeButton(panel, "MergeButton", "🧩", "MERGE", Anchor::Left, -116, -230, widgets::ButtonKind::Neutral);
    home.MergeButtonRect = merge.Owner().Get<RectTransform>();
    TutorialScreens::Tag(merge.Owner(), TutorialScreens::Tags::MergeButton);
    // The merge screen lies over the level's screens; the button stays hidden without a board.
    if (GameUI::Merge::MergeWindow* window = MergeScreens::BuildMergeWindow(parent, cash)) {
        // The window's parent is what gets shown and hidden. The handler keeps a Ref to it and
        // checks it at each press, since the screen may be gone by then.
        Ref<SceneObject> screen = window->Owner().Parent();
        merge.onClick.Add(home, [screen] {
            if (!screen) return;
            // Switched on before the pop, so that the animation starts on an active object.
            screen->SetActive(true);
            widgets::Pop(*screen);
        });
    } else {
        // No handler was added on this path, so a visible button would do nothing when pressed.
        merge.Owner().SetActive(false);
    }

    Button& pass =
        EdgeButton(panel, "FreePassButton", "🎁", "FREE PASS", Anchor::Right, 360, 300, widgets::ButtonKind::Go);
    home.freePassButtonRect = pass.Owner().Get<RectTransform>();
    // No click handler is added here; the component gets the button and sits on the same object.
    pass.Owner().Add<FreePassButton>().button = &pass;

    // The VIP badge: a turning shine behind a gold disc.
    SceneObject& vip = panel.AddChild("VIPButton");
    // The badge is 136 wide and its right edge lies 204 beyond the screen's, so its left edge is
    // still 68 outside.
    widgets::Place(vip, Anchor::TopRight, {136, 136}, {204, -790});
    home.VIPButton = vip.Get<RectTransform>();
    SceneObject& shine = vip.AddChild("VIPShine");
    widgets::Place(shine, Anchor::Centre, {190, 190});
    auto& rays = shine.Add<UiImage>();
    rays.color = VipActive.WithAlpha(0.45f);
    // Far less than half of 190, so the shape stays a rounded square and its turning can be seen;
    // a full circle would look still.
    rays.cornerRadius = 30;
    rays.raycastTarget = false;
    home.VIPShine = &shine;
    SceneObject& disc = vip.AddChild("VIPImage");
    widgets::Place(disc, Anchor::Fill, {0, 0});
    auto& badge = disc.Add<UiImage>();
    badge.color = VipGold;
    badge.cornerRadius = 68;
    home.VIPButtonImage = &badge;
    home.VipSpriteActive = {.color = VipActive};
    home.VIPButtonText = &widgets::Label(disc, "VIP", TextStyle::Small, {.color = palette::TextWhite});
    // The badge's own object has no image, so presses come through the disc that fills it, whose
    // raycastTarget is left alone.
    auto& press = vip.Add<Button>();
    press.onClick.Add(home, [&home] { home.PressVip(); });
    vip.SetActive(false);

    // How many of the collection's cars are the player's.
    SceneObject& count = widgets::Panel(panel, "CarCount",
                                        {.anchor = Anchor::TopLeft,
                                         .size = {240, 100},
                                         .position = {190, -55},
                                         .color = palette::Pill,
                                         .cornerRadius = 50,
                                         .shadow = false});
    // Only a count: a tap there still reaches the level.
    count.Get<UiImage>()->raycastTarget = false;
    SceneObject& icon = count.AddChild("CarIcon");
    widgets::Place(icon, Anchor::Left, {90, 90}, {14, 0});
    widgets::Label(icon, "🚗", TextStyle::Body);
    SceneObject& countText = count.AddChild("CarNumberText");
    widgets::Place(countText, Anchor::Right, {150, 90}, {-14, 4});
    // The total is fixed when the panel is built, and the leading 1 is only a starting text: the
    // label goes to the control because nothing here reads the number owned.
    home._carNumberText =
        &widgets::Label(countText, "1/" + std::to_string(CharacterSkinsManager::AllCarsCount), TextStyle::Body);
    return home;
}

}  // namespace HomeScreens
