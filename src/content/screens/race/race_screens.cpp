/*
 * Builds the object trees for the race's pop-up canvas and for the in-level progress bar, and
 * stores pointers to their parts in the feature components that run them. Nothing here moves a
 * slider or fills in a name: the labels for places, names and times are made blank, and the
 * components write to them later. The canvas gets a dimming mask, three hidden sliding panels and
 * a far-off stage where the prize cars are drawn. The race's settings are not applied during the
 * build; they are left in a callback on the canvas, which writes them to the race manager it is
 * given.
 */
#include "content/screens/race/race_screens.h"

#include <string>

#include "content/screens/home/model_stage.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "features/race/challenge_countdown_controller.h"
#include "features/race/end_race_ui.h"
#include "features/race/leaderboard_ui.h"
#include "features/race/player_race_progress_bar.h"
#include "features/race/player_slider.h"
#include "features/race/player_slider_dot.h"
#include "features/race/players_race_slider_controller.h"
#include "features/race/race.h"
#include "features/race/race_canvas.h"
#include "features/race/race_car_holder_control.h"
#include "features/race/race_manager.h"
#include "features/race/race_prompt_ui.h"
#include "gameplay/car/car_info.h"

namespace RaceScreens {

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::Element;
using widgets::Image;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace {

// The ribbon colour of the cards, then the colours of the finishing places. Plain serves both
// fourth and fifth place.
constexpr Color Chequer = Color::Hex(0xe8413c);
constexpr Color Gold = Color::Hex(0xffc83d);
constexpr Color Silver = Color::Hex(0xb9c3cf);
constexpr Color Bronze = Color::Hex(0xd08a4e);
constexpr Color Plain = Color::Hex(0x8a94a3);
constexpr Color Stage = Color::Hex(0xd9f2ff);
/// The player's cab yellow, then one colour for each opponent.
constexpr Color RacerColours[] = {Color::Hex(0xffc400), Color::Hex(0xe8413c), Color::Hex(0x3fa7f0),
                                  Color::Hex(0x4cc94a), Color::Hex(0xb06cf0)};

// The whole length of the race: ApplySettings sets the minutes and seconds to zero beside it.
constexpr int RaceHours = 24;
constexpr int CoinPrize = 1000;

/// Where the prize cars stand, apart from every other screen's stage.
constexpr Vec3 StageAt{6000, 0, 0};

/// A race car as a prize's display on the panels: the car stands three-quarters on to the camera on a stand of its own
/// on the race's stage, its wheels turning, and the display draws it into the panel's target.
Template PrizeModel(std::shared_ptr<const CarInfo> cars, int id, HomeScreens::ModelStage stage) {
    // The lambda runs when the template is built, which may be long after the caller has returned,
    // so it holds the car list by shared pointer and the stage by value.
    return Template("RacePrizeCar", [cars, id, stage](SceneObject& root) {
        root.Add<RectTransform>().Stretch();
        // Without a stage, a camera or a car at this index the display stays an empty stretched
        // rectangle. The id is checked against the upper end only, so it must not be negative;
        // ApplySettings passes 0 to 2.
        if (!stage.spot || !stage.camera || !cars || id >= int(cars->RaceUnlockCar.size())) return;
        // The stand hangs under the stage's spot and not under the display, because the model has
        // to be where the stage's camera looks. The display refers to it through the view below.
        SceneObject& stand = stage.spot->AddChild("RacePrizeStand");
        stand.SetLayer(CarTurntable::ModelLayer);
        stand.SetLocalEulerAngles({0, -35, 0});
        root.Add<RaceCarHolderControl>().Show(stand, cars->RaceUnlockCar[id].carPartControl);
        auto& view = root.Add<UiModel>();
        view.model = &stand;
        view.camera = stage.camera;
    });
}

/// The cash prize's display: a big bill.
Template CashPicture() {
    return Template("RacePrizeCash", [](SceneObject& root) {
        root.Add<RectTransform>().Stretch();
        widgets::Label(root, "💵", TextStyle::Title).Owner().SetLocalScale(2.2f);
    });
}

// Writes the race's length, prizes and opponents over whatever the manager held. Both lists are
// replaced and not added to, so applying the settings again leaves one prize set and one entry for
// each opponent name.
void ApplySettings(RaceManager& manager, const std::shared_ptr<const CarInfo>& cars,
                   const HomeScreens::ModelStage& stage) {
    manager.raceSeconds = 0;
    manager.raceMinutes = 0;
    manager.raceHours = RaceHours;
    VariantPrize prizes;
    prizes.name = "RaceCars";
    // The loop index is both the prize's id and the car's index in RaceUnlockCar, so prize 2 shows
    // the third car there. With fewer than three cars in that list the prize is still added, but
    // its display comes out empty.
    for (int id = 0; id < 3; id++) {
        auto car = std::make_shared<Prize>();
        car->prizeType = PrizeType::Skin;
        car->prizeId = id;
        car->featuredArt3D = PrizeModel(cars, id, stage);
        prizes.racePrizeTarget.push_back(std::move(car));
    }
    // For the coin prize, prizeId carries the amount and not an index: here it is 1000.
    prizes.racePrizeCoin = std::make_shared<Prize>();
    prizes.racePrizeCoin->prizeType = PrizeType::Coin;
    prizes.racePrizeCoin->prizeId = CoinPrize;
    prizes.racePrizeCoin->featuredArt3D = CashPicture();
    manager.variantPrizes = {std::move(prizes)};
    // Cleared first, since the loop below appends.
    manager.lstFakeRacePlayerDetails.clear();
    for (const char* name : Race::OpponentNames) manager.lstFakeRacePlayerDetails.push_back({name, 0});
}

/// A panel that slides: it fills the screen, so that it can be moved down out of view by the canvas's height.
template <class T>
T& SlidingPanel(SceneObject& parent, const std::string& name) {
    SceneObject& root = Element(parent, name, Anchor::Fill, {0, 0});
    // The panel starts transparent and deaf to touches but stays active. The three panels lie over
    // one another across the whole screen, so a hidden one that caught touches would block
    // whatever is under it.
    auto& group = root.Add<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    // T must have a canvasGroup pointer; the component finds its group through it and not by a
    // search.
    auto& panel = root.Add<T>();
    panel.canvasGroup = &group;
    return panel;
}

::Label& CardText(SceneObject& card, const std::string& name, std::string text, TextStyle style, Vec2 size,
                  Vec2 position, Color colour = palette::TextDark) {
    // Offsets from the top anchor are measured to the box's top edge, with negative values going
    // down the card: at -150 a box 90 high covers 150 to 240 below the card's top.
    SceneObject& box = Element(card, name, Anchor::Top, size, position);
    return widgets::Label(box, std::move(text), style, {.color = colour, .outline = false});
}

/// The ribbon across the top of a card.
void Ribbon(SceneObject& card, std::string title) {
    // The positive offset lifts the ribbon out of the card: of its height of 150, 50 stands above
    // the card's top edge and 100 lies over the card. Content below therefore starts lower than
    // 100.
    SceneObject& ribbon = Element(card, "Ribbon", Anchor::Top, {760, 150}, {0, 50});
    Image(ribbon, Chequer, 50);
    widgets::Label(ribbon, std::move(title), TextStyle::Title);
}

ChallengeCountdownController& Countdown(SceneObject& card, Vec2 position) {
    SceneObject& pill = Element(card, "Countdown", Anchor::Top, {520, 90}, position);
    // A radius of half the pill's height, 45 of 90, makes the ends fully round.
    Image(pill, palette::Pill, 45);
    auto& countdown = pill.Add<ChallengeCountdownController>();
    countdown.timerText = &widgets::Label(pill, "", TextStyle::Body);
    return countdown;
}

/// The stage that a prize's picture is put on.
SceneObject& PrizeStage(SceneObject& card, Vec2 size, Vec2 position) {
    SceneObject& stage = Element(card, "PrizeStage", Anchor::Top, size, position);
    Image(stage, Stage, 40);
    // Returns the inner element and not the coloured backing, so that a prize's picture is put
    // over the backing and can be replaced without touching it.
    return Element(stage, "FeaturedTarget", Anchor::Fill, {0, 0});
}

// The card is laid out from both ends. From the top, the prize stage covers 260 to 640, the
// description 660 to 810 and the countdown 830 to 920. The buttons hang from the bottom edge, and
// the upper one begins 960 below the top of the 1280 high card, which leaves 40 under the
// countdown. A change to one height has to be carried through this sum.
RacePromptUI& Prompt(SceneObject& parent) {
    auto& prompt = SlidingPanel<RacePromptUI>(parent, "RacePrompt");
    SceneObject& card = widgets::Panel(prompt.Owner(), "Card", {.size = {920, 1280}, .position = {0, 40}});
    Ribbon(card, "🏁 RACE");
    CardText(card, "Headline", "BEAT 4 RIVALS", TextStyle::Heading, {800, 90}, {0, -150}, palette::Outline);
    prompt.featuredTarget = &PrizeStage(card, {760, 380}, {0, -260});
    prompt.txtDescription = &CardText(card, "Description", "Be first through 35 levels and win this car!",
                                      TextStyle::Body, {780, 150}, {0, -660});
    prompt.timer = &Countdown(card, {0, -830});
    prompt.acceptButton = &widgets::Button(
        card, "RaceAcceptButton",
        {.kind = ButtonKind::Go, .text = "RACE!", .anchor = Anchor::Bottom, .size = {560, 170}, .position = {0, 150}});
    // It covers 10 to 140 above the card's bottom edge, just under the accept button, which starts
    // at 150.
    prompt.denyButton = &widgets::Button(card, "NoThanksButton",
                                         {.kind = ButtonKind::Decline,
                                          .text = "NO THANKS",
                                          .anchor = Anchor::Bottom,
                                          .size = {420, 130},
                                          .position = {0, 10}});
    return prompt;
}

// Makes one racer's row with its place, name and progress bar. The row is given no position
// because the column layout on its parent places it. Across its width of 800 the place ends at
// 104, the name covers 110 to 310 and the bar runs from 330 to 770.
PlayerSlider& LeaderboardRow(SceneObject& rows, int index) {
    SceneObject& row = Element(rows, "Racer" + std::to_string(index), Anchor::Top, {800, 110});
    Image(row, palette::PanelCream, 30);
    auto& slider = row.Add<PlayerSlider>();
    SceneObject& place = Element(row, "Place", Anchor::Left, {90, 90}, {14, 0});
    slider._placeNumber = &widgets::Label(place, "", TextStyle::Heading, {.color = palette::Outline, .outline = false});
    SceneObject& name = Element(row, "Name", Anchor::Left, {200, 90}, {110, 0});
    slider._nameText = &widgets::Label(name, "", TextStyle::Body, {.color = palette::TextDark, .outline = false});

    SceneObject& bar = Element(row, "Progress", Anchor::Right, {440, 40}, {-30, 0});
    auto& track = Image(bar, palette::Track, 20);
    // The bar shows progress and is not a control: the slider cannot be dragged, and neither the
    // track nor the fill takes touches.
    track.raycastTarget = false;
    auto& control = bar.Add<Slider>();
    control.interactable = false;
    SceneObject& fill = bar.AddChild("Fill");
    fill.Add<RectTransform>().Stretch();
    // The remainder keeps the index inside the five colours, so an index of 5 would start again at
    // the first. Row 0 gets the player's yellow.
    Image(fill, RacerColours[index % 5], 20).raycastTarget = false;
    // The slider works on the rectangle, so the fill needs its RectTransform before this line.
    control.fill = fill.Get<RectTransform>();
    slider.slider = &control;
    return slider;
}

LeaderboardUI& Leaderboard(SceneObject& parent) {
    auto& board = SlidingPanel<LeaderboardUI>(parent, "RaceLeaderboard");
    SceneObject& card = widgets::Panel(board.Owner(), "Card", {.size = {920, 1420}, .position = {0, 40}});
    Ribbon(card, "🏁 STANDINGS");
    board.timer = &Countdown(card, {0, -140});
    board.featuredTarget = &PrizeStage(card, {420, 200}, {0, -245});
    board.txtDescription =
        &CardText(card, "Description", "First through 35 levels wins!", TextStyle::Body, {780, 80}, {0, -455});

    // Five rows of 110 with four gaps of 18 take 622, which fits the height of 640. A sixth row
    // would need 750 and would run into the button below.
    SceneObject& rows = Element(card, "Rows", Anchor::Top, {800, 640}, {0, -545});
    auto& column = rows.Add<ColumnLayout>();
    column.spacing = {0, 18};
    auto& controller = rows.Add<PlayersRaceSliderController>();
    for (int i = 0; i < 5; i++) LeaderboardRow(rows, i);
    // The board gets both the controller and the object that holds it, since it is the object that
    // is switched on and off. The rows start off.
    board.slidersLeaderboard = &controller;
    board.racingSliderManager = &rows;
    rows.SetActive(false);

    board.tapToContinue = &widgets::Button(card, "ContinueButton",
                                           {.kind = ButtonKind::Go,
                                            .text = "CONTINUE",
                                            .anchor = Anchor::Bottom,
                                            .size = {520, 160},
                                            .position = {0, 30}});
    return board;
}

// The currency configuration is kept as a plain pointer and not owned, so it has to live as long
// as the panel uses it.
EndRaceUI& Results(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash) {
    auto& results = SlidingPanel<EndRaceUI>(parent, "RaceResults");
    results.currencyConfig = cash;
    SceneObject& card = widgets::Panel(results.Owner(), "Card", {.size = {920, 1240}, .position = {0, 40}});
    Ribbon(card, "🏁 RACE OVER");

    SceneObject& ribbon = Element(card, "PlaceRibbon", Anchor::Top, {360, 150}, {0, -150});
    results.targetRibbon = &Image(ribbon, Gold, 75);
    results.targetRibbonText = &widgets::Label(ribbon, "", TextStyle::Title);
    // In order of finish, with first place at index 0, and one entry for each of the five racers.
    results.playerPlaceRibbons = {{Gold, "1st"}, {Silver, "2nd"}, {Bronze, "3rd"}, {Plain, "4th"}, {Plain, "5th"}};

    // The win and fail texts have the same box at the same place, so they must not be shown
    // together. The panel is given their objects and not their labels, because it is the objects
    // that can be switched on or off.
    results.winDescription =
        &CardText(card, "WinDescription", "You won!", TextStyle::Heading, {780, 90}, {0, -320}, palette::Go).Owner();
    results.failDescription =
        &CardText(card, "FailDescription", "Better luck in the next race!", TextStyle::Body, {780, 90}, {0, -320})
             .Owner();

    SceneObject& reward = Element(card, "RewardDisplay", Anchor::Top, {760, 460}, {0, -430});
    results.rewardDisplay = &reward;
    Image(reward, Stage, 40);
    // The target for a car's display is added before the bill and its plate, so the cash parts are
    // drawn over it. The panel holds each of them separately.
    results.featuredTarget = &Element(reward, "FeaturedTarget", Anchor::Fill, {0, 0});
    SceneObject& bill = Element(reward, "CashImage", Anchor::Centre, {260, 220}, {0, 50});
    widgets::Label(bill, "💵", TextStyle::Title).Owner().SetLocalScale(1.8f);
    results.cashRewardImage = &bill;
    SceneObject& plate = Element(reward, "CashPlate", Anchor::Bottom, {420, 120}, {0, 30});
    Image(plate, palette::Bill, 60);
    results.cashAmount = &widgets::Label(plate, "", TextStyle::Heading);
    results.cashPlate = &plate;

    results.continueButton = &widgets::Button(card, "ContinueButton",
                                              {.kind = ButtonKind::Go,
                                               .text = "CONTINUE",
                                               .anchor = Anchor::Bottom,
                                               .size = {520, 160},
                                               .position = {0, 40}});
    return results;
}

// Makes one racer's marker as a slider of its own that fills the track. The markers lie over one
// another on one track, and each slider moves just its own handle. The player's own marker is
// larger, 84 against 64, and has a larger place text.
PlayerSliderDot& Dot(SceneObject& track, int index, bool own) {
    SceneObject& object = Element(track, own ? "PlayerDot" : "Dot" + std::to_string(index), Anchor::Fill, {0, 0});
    auto& control = object.Add<Slider>();
    control.interactable = false;
    const float size = own ? 84 : 64;
    SceneObject& handle = Element(object, "Handle", Anchor::Left, {size, size});
    // A radius of half the side turns the square handle into a disc: 42 for a handle of 84.
    auto& disc = Image(handle, RacerColours[index % 5], size / 2);
    disc.shadowColor = Colors::Black.WithAlpha(0.3f);
    disc.shadowOffset = {0, -4};
    disc.raycastTarget = false;
    control.handle = handle.Get<RectTransform>();
    auto& dot = object.Add<PlayerSliderDot>();
    dot.slider = &control;
    dot._placeText = &widgets::Label(handle, "", own ? TextStyle::Heading : TextStyle::Body);
    return dot;
}

}  // namespace

RaceCanvas& BuildRaceCanvas(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash,
                            std::shared_ptr<const CarInfo> cars) {
    SceneObject& root = Element(parent, "RaceCanvas", Anchor::Fill, {0, 0});
    auto& canvas = root.Add<RaceCanvas>();
    // The mask is added before the panels so that it is drawn behind them. It starts transparent
    // and switched off.
    SceneObject& mask = Element(root, "Mask", Anchor::Fill, {0, 0});
    canvas._mask = &Image(mask, Colors::Black.WithAlpha(0), 0, true);
    mask.SetActive(false);
    canvas._racePromptUI = &Prompt(root);
    canvas._leaderboardUI = &Leaderboard(root);
    canvas._endRaceUI = &Results(root, cash);
    // One stage serves all the prize cars. It is built before the callback below, which takes a
    // copy of it.
    const HomeScreens::ModelStage stage =
        HomeScreens::BuildModelStage(root, "Race prize stage", StageAt, {0, 2.0f, 7.0f}, 30);
    // The callback holds its own share of the car list and its own copy of the stage, so it can
    // run after this function has returned.
    canvas.sceneSettings = [cars, stage](RaceManager& manager) { ApplySettings(manager, cars, stage); };
    return canvas;
}

PlayerRaceProgressBar& BuildRaceProgressBar(SceneObject& parent) {
    SceneObject& root = Element(parent, "RaceProgressBar", Anchor::Bottom, {860, 120}, {0, 250});
    // Under every pop-up of the display.
    root.SetSiblingIndex(0);
    auto& bar = root.Add<PlayerRaceProgressBar>();
    SceneObject& background = Element(root, "Background", Anchor::Fill, {0, 0});
    Image(background, palette::Pill, 60);
    bar.background = &background;

    // Of the bar's width of 860, this area covers 40 to 600 and the timer's plate 620 to 840, so
    // widening either means moving the other.
    SceneObject& area = Element(root, "SliderArea", Anchor::Left, {560, 100}, {40, 0});
    SceneObject& line = Element(area, "Line", Anchor::Centre, {560, 14});
    Image(line, Colors::White.WithAlpha(0.6f), 7);
    SceneObject& flag = Element(area, "Finish", Anchor::Right, {70, 70}, {-10 - 40, 0});
    widgets::Label(flag, "🏁", TextStyle::Body);
    SceneObject& track = Element(area, "Track", Anchor::Fill, {0, 0});
    for (int i = 0; i < 5; i++) bar._allPlayerSliders.push_back(&Dot(track, i, false));
    // The player's marker is added after the other five so that it is drawn over them when they
    // meet. It has colour 0, the same as the first of those five.
    bar.realPlayerSliderBg = &Dot(track, 0, true);
    bar._sliderArea = &area;

    SceneObject& timerBack = Element(root, "TimerBg", Anchor::Right, {220, 90}, {-20, 0});
    Image(timerBack, Colors::Black.WithAlpha(0.35f), 45);
    bar.timerBg = &timerBack;
    SceneObject& icon = Element(timerBack, "TimerIcon", Anchor::Left, {70, 70}, {8, 0});
    widgets::Label(icon, "⏱", TextStyle::Body);
    bar.timerIcon = &icon;
    SceneObject& time = Element(timerBack, "Time", Anchor::Right, {150, 80}, {-6, 0});
    bar.timerText = &widgets::Label(time, "", TextStyle::Body);
    return bar;
}

}  // namespace RaceScreens
