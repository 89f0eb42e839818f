/*
 * Builds a level's canvas once, in three layers: the HUD, the result card over it and the top bar
 * over both. Build adds each control before calling the helper that fills it, because the helpers
 * write objects straight into the control's fields and the click handlers capture it by reference.
 * Later changes are left to the controls, so many pieces start inactive, empty or with a starting
 * text. The result screen also needs the bill from the top bar, which is why that link is made
 * last.
 */
#include "content/screens/level/level_screens.h"
#include "content/cities/city_picture.h"

#include <array>

#include "content/cities/city_picture.h"
#include "content/pickups/investor_screens.h"
#include "content/pickups/pickup_models.h"
#include "content/police/chase_hud.h"
#include "content/screens/hud/check_point_banner.h"
#include "content/screens/level/result_card_fit.h"
#include "content/screens/level/tap_area.h"
#include "content/widgets/counter_pill.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/level/cash_display.h"
#include "flow/level/game_canvas_control.h"
#include "flow/level/game_over_canvas_control.h"
#include "flow/level/level_progress_panel_control.h"
#include "flow/level/show_sprite.h"
#include "flow/level/top_key_ui_control.h"
#include "flow/level/top_panel_control.h"
#include "gameplay/feedback/progress_bar_control.h"

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::Place;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace LevelScreens {

namespace {

// A name's position here becomes its index in locationName. The size is fixed at 11: one name too
// many does not compile, but one too few leaves a null pointer at the end for the loop that copies
// the names.
constexpr std::array<const char*, 11> Cities{"New York", "Egypt",       "London", "South Korea", "Paris", "Sydney",
                                             "Moscow",   "Los Angeles", "Brazil", "India",       "Italy"};

constexpr Color Red = Color::Hex(0xf0544f);
constexpr Color Dim = Color::Hex(0x101828, 0.55f);

using widgets::Element;
using widgets::Image;

::Label& Text(SceneObject& parent, std::string name, std::string text, TextStyle style, Anchor anchor, Vec2 size,
              Vec2 offset, Color color = palette::TextWhite, bool outline = true) {
    // The label gets a box of its own, so it can be sized and placed apart from its parent. Dark
    // text on the pale panels passes false for the outline.
    SceneObject& box = Element(parent, std::move(name), anchor, size, offset);
    return widgets::Label(box, std::move(text), style, {.color = color, .outline = outline});
}

void BuildHud(SceneObject& hud, GameCanvasControl& canvas) {
    // The touch area lies under everything else of the level.
    SceneObject& tap = Element(hud, "TapDetector", Anchor::Fill, {0, 0});
    // Invisible, but the last argument makes it a touch target; without an image that takes
    // touches the area could not be hit.
    Image(tap, Colors::Clear, 0, true);
    tap.Add<TapArea>();
    canvas.tapDetector = &tap;

    // The passenger bar under the top bar, with this level's number and the next one's at its ends.
    SceneObject& bar = Element(hud, "PassengerProgress", Anchor::Top, {760, 96}, {0, 120});
    // The bar is built with its lower edge 120 - 96 = 24 above the top of the screen; the control
    // is given the other height separately.
    bar.Add<ProgressBarControl>().YPosition = -230;
    canvas.progressBar = bar.Get<ProgressBarControl>();
    SceneObject& track = Element(bar, "Track", Anchor::Fill, {0, 0}, {60, 18});
    Image(track, palette::Track, 30);
    // One row of slots for each number of passengers a level may have; the level picks its row.
    ProgressBarControl& passengers = *canvas.progressBar;
    for (int count = 1; count <= 6; count++) {
        SceneObject& row = Element(track, "Bar" + std::to_string(count), Anchor::Fill, {0, 0}, {12, 10});
        // The row is 760 - 2 * 60 - 2 * 12 = 616 wide, with gaps of 12 between slots. For three
        // passengers a slot is (616 - 24) / 3, about 197.3, and the slots start at 0, 209.3 and
        // 418.7, so the last one ends at 616.
        float width = (616 - 12.f * float(count - 1)) / float(count);
        for (int slot = 0; slot < count; slot++)
            Image(Element(row, "Slot" + std::to_string(slot), Anchor::Left, {width, 40}, {slot * (width + 12), 0}),
                  Color::Hex(0xffffff, 0.35f), 20);
        row.SetActive(false);
        // The rows are added in rising order, so the row for n passengers has index n - 1.
        passengers.Bars.push_back(&row);
    }
    passengers.PickUpColor = palette::Ad;
    passengers.DropOffColor = palette::Go;
    for (auto [name, anchor, color] :
         {std::tuple{"Current", Anchor::Left, palette::Go}, std::tuple{"Next", Anchor::Right, palette::Neutral}}) {
        // The track is inset by 60 and these discs are 96 wide, so each covers 36 units of the
        // track's end. They are added after it in order to lie on top.
        SceneObject& end = Element(bar, std::string(name) + "Level", anchor, {96, 96});
        Image(end, color, 48);
        ::Label& number = widgets::Label(end, "1", TextStyle::Body);
        (std::string_view(name) == "Current" ? canvas.CurrentLevelText : canvas.NextLevelText) = &number;
    }

    // The city panel, with the level progress panel under it.
    // The city's picture across the top, its name and the level under it.
    SceneObject& city = widgets::Panel(
        hud, "CityNamePanel",
        {.anchor = Anchor::Top, .size = {860, 360}, .position = {0, -250}, .color = palette::PanelCream});
    canvas.CityNamePanel = city.Get<UiImage>();
    // The panel lies over the touch area: a tap on it still starts the level.
    for (const Ref<UiImage>& image : city.GetAllInChildren<UiImage>(Inactive::Include)) image->raycastTarget = false;
    // What is added to the panel from here on comes after the loop above and is not reached by it;
    // those images must not ask for touches themselves.
    canvas.CityNamePanelGroup = &city.Add<CanvasGroup>();
    canvas.CityImage = &Image(Element(city, "CityImage", Anchor::Top, {812, 152}, {0, -22}), Colors::White);
    canvas.LocationNameText = &Text(city, "LocationNameText", "", TextStyle::Title, Anchor::Top, {780, 110}, {0, -176},
                                    palette::TextDark, false);
    canvas.levelNumberText =
        &Text(city, "levelNumberText", "", TextStyle::Heading, Anchor::Bottom, {780, 80}, {0, 6}, palette::Ad, false);
    // Added after the picture and the texts, so it covers them all once it is switched on.
    SceneObject& overlay = Element(city, "CityPanelOverlay", Anchor::Fill, {0, 0});
    Image(overlay, palette::PanelWhite, 56);
    overlay.SetActive(false);
    canvas.CityPanelOverlaySprite = &overlay;
    SceneObject& sparkle = Element(city, "CityUnlockParticle", Anchor::Fill, {0, 0});
    sparkle.SetActive(false);
    canvas.CityUnlockParticle = &sparkle;
    for (const char* name : Cities) canvas.locationName.emplace_back(name);
    // The pictures are indexed by Location value, from 0 to LocationCount - 1. They are filled
    // apart from the names, so a new city has to be added in both places and in the same order.
    for (int i = 0; i < LocationCount; i++)
        canvas.cityNamePanelSprites.emplace_back(city_content::CityPicture(Location(i)));

    SceneObject& progress = widgets::Panel(hud, "LevelProgressPanel",
                                           {.anchor = Anchor::Top,
                                            .size = {860, 150},
                                            .position = {0, -640},
                                            .color = palette::Pill,
                                            .cornerRadius = 40,
                                            .shadow = false});
    auto& levels = progress.Add<LevelProgressPanelControl>();
    levels.progressBarBg = progress.Get<UiImage>();
    levels.CompletedLevelColor = palette::Go;
    levels.CurrentLevelColor = palette::Ad;
    levels.IncompleteLevelColor = Color::Hex(0xffffff, 0.35f);
    // This city's flag and the next one's.
    for (auto [name, anchor] :
         {std::pair{"CurrentLocationFlag", Anchor::Left}, std::pair{"NextLocationFlag", Anchor::Right}}) {
        // The side is told by the first letter of the object's name, so renaming either flag can
        // swap colours, offsets and fields.
        bool here = std::string_view(name)[0] == 'C';
        SceneObject& flag = Element(progress, name, anchor, {100, 100}, {here ? 25.f : -25.f, 0});
        (here ? levels.CurrentLocationFlag : levels.NextLocationFlag) =
            &Image(flag, here ? palette::Go : palette::Neutral, 50);
    }
    SceneObject& row = Element(progress, "Bars", Anchor::Centre, {560, 60});
    for (int b = 0; b < 10; b++) {
        // Ten slots of 48 in steps of 56, starting at 4: the last one ends at 4 + 504 + 48 = 556,
        // which leaves the same 4 units free at the right of the 560 wide row.
        SceneObject& slot = Element(row, "Bar" + std::to_string(b), Anchor::Left, {48, 48}, {4 + b * 56.f, 0});
        levels.progressBars.push_back(&Image(slot, levels.IncompleteLevelColor, 12));
    }
    // Like the city panel, it lies over the touch area and must let a tap through to start the level.
    for (const Ref<UiImage>& image : progress.GetAllInChildren<UiImage>(Inactive::Include))
        image->raycastTarget = false;
    progress.SetActive(false);
    canvas.levelProgressPanelControl = &levels;

    canvas.InstructionText =
        &Text(hud, "InstructionText", "HOLD TO DRIVE", TextStyle::Heading, Anchor::Bottom, {900, 130}, {0, 420});
    // The main line reaches from 420 to 550 above the bottom, so this one stands 10 units clear of
    // it.
    canvas.additionalInstructionText =
        &Text(hud, "AdditionalInstructionText", "", TextStyle::Body, Anchor::Bottom, {900, 110}, {0, 560});
    canvas.additionalInstructionText->Owner().SetActive(false);

    // The call-for-ride panel waits above the top edge and slides down.
    SceneObject& call = widgets::Panel(hud, "CallForRidePanel",
                                       {.anchor = Anchor::Top,
                                        .size = {760, 200},
                                        .position = {0, 125},
                                        .color = palette::PanelWhite,
                                        .cornerRadius = 48});
    canvas.CallForRidePanel = &call;
    canvas.PickUpPeoplePicture =
        &Image(Element(call, "PickUpPeoplePicture", Anchor::Left, {150, 150}, {25, 0}), palette::PanelSky, 75);
    canvas.CallForRideText = &Text(call, "CallForRideText", "", TextStyle::Body, Anchor::Right, {540, 150}, {-30, 0},
                                   palette::TextDark, false);
}

void BuildTopBar(SceneObject& top, TopPanelControl& bar, TopKeyUIControl& keys,
                 const Velmora::Currency::CurrencyConfig* cash) {
    widgets::Counter counter = widgets::CashCounter(top, "CashDisplay");
    // Filled in before it is enabled, so that it shows the wallet from its first frame.
    counter.pill->SetActive(false);
    auto& display = counter.pill->Add<CashDisplay>();
    display.currencyConfig = cash;
    display.CashDisplaytext = counter.count;
    counter.pill->SetActive(true);
    bar.CashDisplay = &display;

    ::Button& settings = widgets::Button(top, "SettingsButton",
                                         {.kind = ButtonKind::Neutral,
                                          .text = "⚙",
                                          .anchor = Anchor::TopLeft,
                                          .size = {130, 130},
                                          .position = {40, -40}});
    settings.onClick.Add(bar, [&bar] { bar.OpenSettingsPanel(); });
    bar.settingButton = &settings;

    // The row lies in the same corner as the settings button, so it starts switched off and the
    // two should not be shown together. It is a child of the keys control's object, which stays
    // active while the row is hidden.
    SceneObject& row = Element(keys.Owner(), "KeyDisplay", Anchor::TopLeft, {330, 130}, {40, -40});
    Image(row, palette::Pill, 65);
    for (int i = 0; i < 3; i++) {
        // The keys start at 25, 125 and 225; the last ends at 305, leaving 25 on the right as on
        // the left.
        SceneObject& slot = Element(row, "Key" + std::to_string(i), Anchor::Left, {80, 80}, {25 + i * 100.f, 0});
        // White leaves the key pictures in their own colours.
        keys.keys.push_back(&Image(slot, Colors::White, 0));
    }
    keys.goldenKey = pickups_content::KeyPicture(true);
    keys.silverKey = pickups_content::KeyPicture(false);
    row.SetActive(false);
    bar.KeyDisplay = &row;
}

void BuildResult(SceneObject& result, GameOverCanvasControl& screen, const Velmora::Currency::CurrencyConfig* cash) {
    screen.currencyConfig = cash;
    SceneObject& panel = Element(result, "ResultPanel", Anchor::Fill, {0, 0});
    // Over the tap area: no touch reaches the level while the result is shown.
    Image(panel, Dim, 0, true);
    screen.ResultPanel = &panel;
    SceneObject& card = widgets::Panel(panel, "Card", {.size = {920, 1180}, .position = {0, 0}});

    // Raised 80 units above the card's top edge, so only its lower 220 units lie on the card.
    SceneObject& status = Element(card, "LevelStatusPanel", Anchor::Top, {860, 300}, {0, 80});
    screen.LevelStatusPanel = &status;
    // This one fills the whole ribbon and the three coloured ones are inset by 10, so it shows as
    // a border around whichever is on top.
    screen.levelLooseContinueBg = &Element(status, "LevelLooseContinueBg", Anchor::Fill, {0, 0});
    Image(*screen.levelLooseContinueBg, palette::Outline, 60);
    // Each entry carries the address of the field to fill, so the three fields must have the same
    // type for the list to compile. All three backgrounds lie in one place and are left active
    // here, the last covering the others until one is chosen.
    for (auto [name, color, field] : {std::tuple{"LevelWinBg", palette::Go, &screen.levelWinBg},
                                      std::tuple{"LevelLooseBg", Red, &screen.levelLooseBg},
                                      std::tuple{"LevelContinueBg", palette::Ad, &screen.levelContinueBg}}) {
        SceneObject& bg = Element(status, name, Anchor::Fill, {0, 0}, {10, 10});
        Image(bg, color, 52);
        *field = &bg;
    }
    screen.levelNumberText = &Text(status, "levelNumberText", "", TextStyle::Body, Anchor::Top, {780, 90}, {0, -30});
    screen.levelStatusText =
        &Text(status, "levelStatusText", "", TextStyle::Title, Anchor::Bottom, {800, 150}, {0, 35});

    // From the top of the card down: the status ribbon, the cash earned, the triple offer, the bar to the next won
    // car and the button that goes on, each clear of the next.
    SceneObject& win = Element(card, "CashEarnedPanelWin", Anchor::Top, {800, 200}, {0, -240});
    screen.CashEarnedPanelWin = &win;
    Image(win, palette::PanelCream, 48);
    screen.CashEarnedText =
        &Text(win, "CashEarnedText", "$0", TextStyle::Title, Anchor::Fill, {0, 0}, {20, 10}, palette::BillDark, false);
    // Digits of equal width keep the amount from shifting sideways when its figures change.
    screen.CashEarnedText->settings.tabularDigits = true;

    // A lost level shows what it earned where a won one does, on the same cream slip, so that the two cards read
    // alike.
    SceneObject& lose = Element(card, "CashEarnedPanelLoose", Anchor::Top, {800, 200}, {0, -240});
    screen.CashEarnedPanelLoose = &lose;
    Image(lose, palette::PanelCream, 48);
    screen.CashEarnedTextLoose = &Text(lose, "CashEarnedTextLoose", "Earned: $0", TextStyle::Title, Anchor::Fill,
                                       {0, 0}, {20, 10}, palette::BillDark, false);
    screen.CashEarnedTextLoose->settings.tabularDigits = true;
    // The word before the amount makes this line longer than the winning one, so it may shrink to
    // fit its box, 760 units wide.
    screen.CashEarnedTextLoose->settings.bestFit = true;

    // The police escape bonus hangs on the cash panel's corner, a wanted star beside the amount.
    SceneObject& bonus = Element(win, "BonusEscapeThePolice", Anchor::TopRight, {250, 90}, {30, 40});
    screen.BonusEscapeThePoliceObj = &bonus;
    Image(bonus, palette::Neutral, 45).shadowColor = palette::Shadow;
    UiImage& star = Image(Element(bonus, "WantedStar", Anchor::Left, {76, 76}, {10, 0}), Colors::White);
    ShowSprite(star, content::police::WantedStarSprite());
    star.preserveAspect = true;
    screen.CashBonusEscapeThePoliceText =
        &Text(bonus, "CashBonusEscapeThePoliceText", "", TextStyle::Heading, Anchor::Right, {150, 80}, {14, 0});

    // The revive offer: a countdown ring and the ad button.
    SceneObject& revive = Element(card, "ContinuePanel", Anchor::Centre, {860, 420}, {0, -150});
    // Takes 530 to 950 from the card's top, the same stretch as the triple offer and the car bar,
    // so it cannot be shown along with them. The decline button starts at 1000, clear of it.
    screen.ContinuePanel = &revive;
    SceneObject& ring = Element(revive, "ContinueProgress", Anchor::Top, {180, 180}, {0, 0});
    Image(ring, palette::Track, 90);
    UiImage& fill = Image(Element(ring, "ContinueProgressBar", Anchor::Fill, {0, 0}), palette::Ad, 90);
    // A radial fill uncovers the disc by angle, which lets the countdown run round the ring.
    fill.fill = ImageFill::Radial;
    screen.ContinueProgressBar = &fill;
    screen.ContinueProgressTimer =
        &Text(ring, "ContinueProgressTimer", "5", TextStyle::Heading, Anchor::Fill, {0, 0}, {20, 20});
    screen.ReviveButton = &widgets::Button(
        revive, "ReviveButton",
        {.kind = ButtonKind::Ad, .text = "REVIVE", .anchor = Anchor::Bottom, .size = {600, 180}, .position = {0, 10}});
    screen.ReviveButton->onClick.Add(screen, [&screen] { screen.OnContinuePressed(); });

    // Hangs on the card and not on the revive panel, so hiding that panel does not hide this
    // button too.
    screen.NoThanksButton = &widgets::Button(card, "NoThanksButton",
                                             {.kind = ButtonKind::Decline,
                                              .text = "No, thanks",
                                              .anchor = Anchor::Bottom,
                                              .size = {560, 140},
                                              .position = {0, 40}});
    screen.NoThanksButton->onClick.Add(screen, [&screen] { screen.OnNoThanksButtonPressed(); });

    // The triple-cash offer: its price above the ad button.
    SceneObject& offer = Element(card, "Collect2X", Anchor::Bottom, {860, 320}, {0, 410});
    screen.OffereMoneyText = &Text(offer, "OffereMoneyText", "", TextStyle::Heading, Anchor::Top, {500, 100}, {0, 0},
                                   palette::BillDark, false);
    // The factor on the label is plain text. The payout is not set here, so a change of factor has
    // to be made in the control as well.
    screen.Collect2XButton = &widgets::Button(
        offer, "Collect2XButton",
        {.kind = ButtonKind::Ad, .text = "x3", .anchor = Anchor::Bottom, .size = {560, 180}, .position = {0, 10}});
    screen.Collect2XButton->onClick.Add(screen, [&screen] { screen.OnCollect2XButtonPressed(); });

    SceneObject& unlock = Element(card, "UnlockCarPanel", Anchor::Bottom, {760, 110}, {0, 270});
    screen.UnlockCarPanel = &unlock;
    Image(unlock, palette::Track, 55);
    // Inset by 8 with a radius of 55 - 8 = 47, so that the fill's corners run parallel to the
    // track's.
    UiImage& carFill = Image(Element(unlock, "UnlockCarProgressBar", Anchor::Fill, {0, 0}, {8, 8}), palette::Go, 47);
    carFill.fill = ImageFill::Horizontal;
    screen.UnlockCarProgressBar = &carFill;
    screen.UnlockCarPercentageText =
        &Text(unlock, "UnlockCarPercentageText", "0%", TextStyle::Body, Anchor::Fill, {0, 0}, {0, 10});
    // This object and the next have no image; they only give the control's fields something to
    // point at. This one covers exactly the area of the car bar.
    screen.ReOpenBg = &Element(card, "ReOpenBg", Anchor::Bottom, {760, 110}, {0, 270});
    screen.ProgressBar = &Element(card, "ProgressBar", Anchor::Bottom, {10, 10});

    screen.RestartButton = &widgets::Button(
        card, "RestartButton",
        {.kind = ButtonKind::Go, .text = "RESTART", .anchor = Anchor::Bottom, .size = {600, 180}, .position = {0, 50}});
    screen.RestartButton->onClick.Add(screen, [&screen] { screen.Restart(); });
    // It has the same place, size and handler as the restart button, so only one of the two should
    // be visible, and Restart has to serve both.
    screen.NextButton = &widgets::Button(
        card, "NextButton",
        {.kind = ButtonKind::Go, .text = "NEXT", .anchor = Anchor::Bottom, .size = {600, 180}, .position = {0, 50}});
    screen.NextButton->onClick.Add(screen, [&screen] { screen.Restart(); });

    auto& fit = card.Add<ResultCardFit>();
    // The list takes the addresses of finished parts, so it is filled at the end. The losing slip
    // goes into a field of its own, and the restart button is in neither.
    fit.tallParts = {&win,    &revive,         &screen.NoThanksButton->Owner(), &screen.Collect2XButton->Owner(),
                     &unlock, screen.ReOpenBg, &screen.NextButton->Owner()};
    fit.loseSlip = &lose;
    // Only the panel is switched off. The control sits on its parent, which stays active and can
    // open the panel later.
    panel.SetActive(false);
}

}  // namespace

Built Build(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash) {
    SceneObject& root = parent.AddChild("LevelScreens");
    Place(root, Anchor::Fill, {0, 0});
    // All the parts share this canvas, so among them the order of adding decides which lies on
    // top.
    root.Add<Canvas>().sortOrder = 10;

    SceneObject& hud = Element(root, "Hud", Anchor::Fill, {0, 0});
    auto& canvas = hud.Add<GameCanvasControl>();
    BuildHud(hud, canvas);
    // These three go into the HUD after its own elements, so they lie over them but still under
    // the result screen.
    pickups_content::BuildInvestorScreens(hud, cash);
    content::police::BuildChaseView(hud);
    HudScreens::BuildCheckPointBanner(hud);

    SceneObject& result = Element(root, "Result", Anchor::Fill, {0, 0});
    auto& screen = result.Add<GameOverCanvasControl>();
    BuildResult(result, screen, cash);
    canvas.gameOverCanvasControl = &screen;

    // Over the result screen, so that coins land on the counter.
    SceneObject& top = Element(root, "TopBar", Anchor::Fill, {0, 0});
    auto& bar = top.Add<TopPanelControl>();
    SceneObject& keyHolder = Element(top, "KeyRow", Anchor::Fill, {0, 0});
    auto& keys = keyHolder.Add<TopKeyUIControl>();
    BuildTopBar(top, bar, keys, cash);
    // Needs the counter that BuildTopBar has just stored in the bar. The bill is looked up by
    // name; if no such child is found, the whole counter takes its place, so renaming the child
    // would go unnoticed.
    screen.CashImage = bar.CashDisplay->Owner().FindDescendant("Bill");
    if (!screen.CashImage) screen.CashImage = &bar.CashDisplay->Owner();

    // The scene tree holds these objects, so the addresses are good only as long as the tree under
    // the root exists.
    return {&root, &canvas, &screen, &bar, &keys};
}

}  // namespace LevelScreens
