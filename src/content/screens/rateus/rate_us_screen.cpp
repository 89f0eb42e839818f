/*
 * Builds the rate-us window as a hidden tree and hands its card, stars and two buttons to the
 * RateUsWindow component. Each star is made of a button with a dim picture and a separate lit
 * picture over it, and the window receives both. The builder leaves the root inactive, and the
 * window's behaviour on a tap lies in the component.
 */
#include "content/screens/rateus/rate_us_screen.h"

#include <string>

#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "features/rateus/rate_us_window.h"

namespace RateUsScreens {

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::Element;
using widgets::Image;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace {

constexpr Color Dim = Color::Hex(0x101828, 0.72f);
constexpr Color Ribbon = Color::Hex(0xffb627);
constexpr Color StarSlot = Color::Hex(0xfff3d6);
constexpr Color UnlitStar = Color::Hex(0xffffff, 0.25f);
constexpr Color Clear = Color::Hex(0xffffff, 0);

constexpr int Stars = 5;
// The distance between the middles of neighbouring stars; with stars 150 wide it leaves a gap of
// 10.
constexpr float StarPitch = 160;
constexpr Vec2 StarSize{150, 150};

/// One star: a dim star on a cream slot, and over it the lit star that the window shows once it is picked.
Button& Star(SceneObject& row, int index, SceneObject*& lit) {
    // Centres the row on its middle star: index 0 gives 160 × (0 − 2) = −320, index 2 gives 0 and
    // index 4 gives 320.
    const float x = StarPitch * (float(index) - float(Stars - 1) / 2);
    SceneObject& root = Element(row, "Star" + std::to_string(index + 1), Anchor::Centre, StarSize, {x, 0});
    Image(root, StarSlot, 40, true);
    widgets::Label(root, "⭐", TextStyle::Title, {.color = UnlitStar, .outline = false});
    // Passed back through the reference to a pointer, since the function returns the button. The
    // lit picture covers the whole slot, so switching it on hides the dim star without moving
    // anything.
    lit = &Element(root, "Lit", Anchor::Fill, {0, 0});
    Image(*lit, Clear);
    widgets::Label(*lit, "⭐", TextStyle::Title, {.outline = false});
    lit->SetActive(false);
    return root.Add<Button>();
}

}  // namespace

RateUsWindow& BuildRateUsWindow(SceneObject& parent) {
    SceneObject& root = Element(parent, "RateUsWindow", Anchor::Fill, {0, 0});
    Image(root, Dim, 0, true);
    // Hidden before the window is added, so that it meets its buttons when it is first shown, however it is built.
    root.SetActive(false);
    auto& window = root.Add<RateUsWindow>();

    SceneObject& card = widgets::Panel(root, "Card", {.size = {920, 900}, .position = {0, 40}});
    window._panel = &card;
    SceneObject& ribbon = Element(card, "Ribbon", Anchor::Top, {700, 150}, {0, 50});
    Image(ribbon, Ribbon, 50);
    widgets::Label(ribbon, "RATE US", TextStyle::Title);

    SceneObject& question = Element(card, "Question", Anchor::Top, {800, 200}, {0, -140});
    widgets::Label(question, "Enjoying the ride?\nTell us how we drive!", TextStyle::Heading,
                   {.color = palette::TextDark, .outline = false});

    // Five pitches make a row of 800, which leaves 60 at each side of the card.
    SceneObject& row = Element(card, "Stars", Anchor::Centre, {StarPitch * Stars, 170}, {0, 10});
    // The two lists are filled in step: entry i of each belongs to the same star. Adding to one
    // without the other would light the wrong star.
    for (int i = 0; i < Stars; i++) {
        SceneObject* lit = nullptr;
        window._buttons.push_back(&Star(row, i, lit));
        window._buttonsClicked.push_back(lit);
    }

    window._rateUs = &widgets::Button(
        card, "RateUsSubmit",
        {.kind = ButtonKind::Go, .text = "RATE", .anchor = Anchor::Bottom, .size = {520, 170}, .position = {0, 190}});
    // It covers 30 to 170 above the card's bottom edge, and the submit button above it starts at
    // 190.
    window._exit = &widgets::Button(card, "RateUsClose",
                                    {.kind = ButtonKind::Decline,
                                     .text = "NOT NOW",
                                     .anchor = Anchor::Bottom,
                                     .size = {420, 140},
                                     .position = {0, 30}});
    return window;
}

}  // namespace RateUsScreens
