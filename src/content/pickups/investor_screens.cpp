/*
 * Builds the investor's three pieces of interface under one full-size root and wires them to a
 * single BusinessmanPopup on that root. The money counter, the offer and the goodbye panel are
 * built in that order; each builder creates its objects, stores references to them in the popup or
 * the goodbye component, and ends by switching its own top object off. The root is not switched
 * off here, so the popup can bring up each part through the references it holds. Button presses go
 * straight to the popup's and the goodbye panel's own methods; nothing here decides when a screen
 * opens.
 */
#include "content/pickups/investor_screens.h"

#include <string>

#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/investors/businessman_popup.h"
#include "gameplay/investors/digit_roller.h"
#include "gameplay/investors/investor_ride_complete_panel.h"

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace pickups_content {
namespace {

constexpr Color Dim = Color::Hex(0x101828, 0.55f);
constexpr Color SuitNavy = Color::Hex(0x26355c);
// Four strips can show at most 9999. The window's width follows from this count: 4 × 52 = 208.
constexpr int CounterDigits = 4;
// The height is both the size of the window and the step between digits on a strip, so exactly one
// digit fills the window when a strip rests.
constexpr float DigitWidth = 52, DigitHeight = 84;

using widgets::Element;
using widgets::Image;

::Label& Text(SceneObject& parent, std::string name, std::string text, TextStyle style, Anchor anchor, Vec2 size,
              Vec2 offset, Color color, bool outline = false) {
    // The rect and the label sit on the same new object, so the returned label can be kept by a
    // popup and moved through its owner.
    SceneObject& box = Element(parent, std::move(name), anchor, size, offset);
    return widgets::Label(box, std::move(text), style, {.color = color, .outline = outline});
}

/// The investor's face: a suited figure on a round badge.
void Portrait(SceneObject& parent, Vec2 offset) {
    SceneObject& badge = Element(parent, "Portrait", Anchor::Top, {230, 230}, offset);
    // The radius is half the badge's 230 side, which rounds the square into a circle.
    Image(badge, SuitNavy, 115);
    widgets::Label(badge, "\U0001F935", TextStyle::Title, {.outline = false});
}

// Fills in the popup's references while it creates the objects, so the popup has its whole offer
// once this returns.
void BuildOffer(SceneObject& hud, BusinessmanPopup& popup) {
    SceneObject& panel = Element(hud, "BusinessmanPopup", Anchor::Fill, {0, 0});
    // Over the tap area, so that no touch drives the car while the offer is open.
    Image(panel, Dim, 0, true);
    // The popup component sits on the parent object, not on this panel, so switching the panel off
    // leaves the popup itself running.
    popup.Panel = panel;
    SceneObject& card = widgets::Panel(panel, "Card", {.size = {900, 1040}, .position = {0, 40}});
    Portrait(card, {0, 120});
    popup.ManPhrase =
        &Text(card, "ManPhrase", "", TextStyle::Heading, Anchor::Top, {800, 180}, {0, -250}, palette::TextDark);
    SceneObject& pill = Element(card, "Share", Anchor::Top, {520, 150}, {0, -440});
    Image(pill, palette::PanelCream, 75);
    popup.CashToGive =
        &Text(pill, "CashToGive", "$0", TextStyle::Title, Anchor::Fill, {0, 0}, {10, 10}, palette::BillDark);
    // Digits of equal width keep the amount from shifting sideways as it changes.
    popup.CashToGive->settings.tabularDigits = true;

    ::Button& yes = widgets::Button(card, "PickUpInvestorButton",
                                    {.kind = ButtonKind::Ad,
                                     .text = "PICK UP",
                                     .anchor = Anchor::Bottom,
                                     .size = {600, 180},
                                     .position = {0, 220}});
    // The lambda captures a reference parameter, which binds to the component itself, so it stays
    // valid after this function returns for as long as the popup exists.
    yes.onClick.Add(popup, [&popup] { popup.OnPickUp(); });
    // The popup keeps the scene object of this button, but the button component of the other one.
    popup.YesButton = &yes.Owner();
    ::Button& no = widgets::Button(card, "SkipInvestorButton",
                                   {.kind = ButtonKind::Decline,
                                    .text = "No, thanks",
                                    .anchor = Anchor::Bottom,
                                    .size = {560, 140},
                                    .position = {0, 50}});
    no.onClick.Add(popup, [&popup] { popup.OnSkip(); });
    popup.NoButton = &no;
    popup.NoButtonText = &widgets::LabelOf(no);
    popup._phrases = {"Take me to a meeting, I pay well!", "Time is money. Drive!", "My deal closes in ten minutes!",
                      "Get me there and you get a share!", "Big money if you hurry!"};
    panel.SetActive(false);
}

// Works like an odometer: the roller moves tall strips of digits behind a masked window, one strip
// for each decimal place.
void BuildCounter(SceneObject& hud, BusinessmanPopup& popup) {
    SceneObject& pill = Element(hud, "InvestorCounter", Anchor::Top, {440, 130}, {0, -250});
    Image(pill, SuitNavy.WithAlpha(0.9f), 65);
    auto& roller = pill.Add<DigitRoller>();
    Text(pill, "Dollar", "$", TextStyle::Heading, Anchor::Left, {60, 110}, {40, 0}, palette::Bill, true);
    // Units on the right; each strip shows one digit through its window.
    // One window shows every strip through it.
    SceneObject& window = Element(pill, "Digits", Anchor::Right, {CounterDigits * DigitWidth, DigitHeight}, {-40, 0});
    // The mask clips the strips to the window and draws nothing itself. Without it the whole
    // column of digits on each strip would show.
    window.Add<Mask>().showGraphic = false;
    for (int i = 0; i < CounterDigits; i++) {
        // The strip is one digit high and carries every digit below the first: raised k heights, it shows k.
        SceneObject& strip = Element(window, "Strip" + std::to_string(i), Anchor::Right, {DigitWidth, DigitHeight},
                                     {-float(i) * DigitWidth, 0});
        // Eleven cells, the last showing 0 again (10 % 10), let a strip roll on from 9 to 0
        // without a gap. Cell 7 lies at −7 × 84 = −588, so raising the strip by 588 shows a 7;
        // raised by 840 it looks the same as at rest.
        for (int digit = 0; digit <= 10; digit++) {
            SceneObject& cell = Element(strip, std::to_string(digit), Anchor::Centre, {DigitWidth, DigitHeight},
                                        {0, -digit * DigitHeight});
            widgets::Label(cell, std::to_string(digit % 10), TextStyle::Heading, {.color = palette::TextWhite});
        }
        RectTransform& rect = *strip.Get<RectTransform>();
        // Entry i is the place of 10 to the power i: for 1234, entry 0 has to show 4 and entry 3
        // has to show 1.
        roller.digitContents.emplace_back(&rect);
    }
    roller.tweenDuration = 1;
    popup.investorCounter = roller;
    // Hiding the pill takes the dollar sign and the digits with it.
    pill.SetActive(false);
}

// Unlike the popup, the goodbye component sits on the panel that gets hidden. The currency is
// handed on without a null check here.
void BuildGoodbye(SceneObject& hud, BusinessmanPopup& popup, const Velmora::Currency::CurrencyConfig* cash) {
    SceneObject& panel = Element(hud, "InvestorRideCompletePanel", Anchor::Fill, {0, 0});
    // The last argument makes the backdrop take touches, as on the offer, so none reaches the road
    // behind it.
    Image(panel, Dim, 0, true);
    auto& goodbye = panel.Add<InvestorRideCompletePanel>();
    goodbye.cashCurrency = cash;
    SceneObject& card = widgets::Panel(panel, "Card", {.size = {900, 980}, .position = {0, 40}});
    Portrait(card, {0, 100});
    Text(card, "Title", "Great ride!", TextStyle::Title, Anchor::Top, {800, 140}, {0, -230}, palette::TextDark);
    Text(card, "Offer", "Watch an ad for my share:", TextStyle::Body, Anchor::Top, {800, 90}, {0, -350},
         palette::TextDark);
    SceneObject& pill = Element(card, "Reward", Anchor::Top, {520, 150}, {0, -440});
    Image(pill, palette::PanelCream, 75);
    goodbye.rewardCountText =
        &Text(pill, "rewardCountText", "0", TextStyle::Title, Anchor::Fill, {0, 0}, {10, 10}, palette::BillDark);
    goodbye.rewardCountText->settings.tabularDigits = true;
    ::Button& claim = widgets::Button(
        card, "ClaimInvestorShareButton",
        {.kind = ButtonKind::Ad, .text = "CLAIM", .anchor = Anchor::Bottom, .size = {600, 180}, .position = {0, 180}});
    claim.onClick.Add(goodbye, [&goodbye] { goodbye.Claim(); });
    goodbye.claimBtn = &claim;
    ::Button& lose = widgets::Button(card, "LoseItButton",
                                     {.kind = ButtonKind::Decline,
                                      .text = "Lose it",
                                      .anchor = Anchor::Bottom,
                                      .size = {560, 140},
                                      .position = {0, 30}});
    lose.onClick.Add(goodbye, [&goodbye] { goodbye.LooseIt(); });
    goodbye.looseItBtn = &lose;
    // The link runs one way: the popup knows the goodbye panel, which gets no reference back.
    popup.investorRewardFinishPanel = goodbye;
    panel.SetActive(false);
}

}  // namespace

void BuildInvestorScreens(SceneObject& hud, const Velmora::Currency::CurrencyConfig* cash) {
    SceneObject& root = Element(hud, "Investors", Anchor::Fill, {0, 0});
    auto& popup = root.Add<BusinessmanPopup>();
    // Built first so that it lies under the two dimmed panels, as later siblings are drawn on top.
    BuildCounter(root, popup);
    BuildOffer(root, popup);
    BuildGoodbye(root, popup, cash);
}

}  // namespace pickups_content
