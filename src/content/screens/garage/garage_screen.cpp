/*
 * Builds the whole garage screen and hands its parts to the GarageControl on the root, which runs
 * it from then on. The driven car turns on a stage of its own above a strip of seven pages, and
 * below the pages lie the unlock buttons, the key panel and the percentage panel, which share one
 * area. Taps on the arrows, the way back and the unlock buttons call into the controls; swipes go
 * through the DragControl on the scroll view. Page type is the common key: it picks the page's
 * colours, its caption and how its cars are made.
 */
#include "content/screens/garage/garage_screen.h"

#include <string>

#include "collection/garage/button_control.h"
#include "collection/garage/car_display_panel_control.h"
#include "collection/garage/drag_control.h"
#include "collection/garage/garage_control.h"
#include "collection/garage/key_display_control.h"
#include "collection/garage/percentage_car_display_panel_control.h"
#include "collection/garage/random_unlock_button_control.h"
#include "collection/garage/rewarded_video_button_control.h"
#include "collection/garage/sub_garage_control.h"
#include "content/pickups/pickup_models.h"
#include "content/screens/home/model_stage.h"
#include "content/screens/tutorial/tutorial_layer.h"
#include "content/widgets/counter_pill.h"
#include "content/widgets/icons.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/top_bar.h"
#include "content/widgets/widget_palette.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "features/tutorial/event_trigger.h"
#include "flow/level/cash_display.h"
#include "gameplay/car/car_info.h"
#include "monetization/ads/reward_button_cooldown.h"

namespace GarageScreens {

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace {

constexpr Color Backdrop = Color::Hex(0x3b8fd4);
constexpr Color Floor = Color::Hex(0x2c6fa8);
constexpr Color Locked = Color::Hex(0xc3ccd6);
constexpr Color Selected = Color::Hex(0x4cc94a);
constexpr Color Flash = Color::Hex(0xffd23f);
constexpr Color DotOn = Color::Hex(0xffffff);
constexpr Color DotOff = Color::Hex(0xffffff, 0.35f);
constexpr Color KeyGold = Color::Hex(0xffc53d);
constexpr Color ShineBlue = Color::Hex(0xffffff, 0.14f);

/// The page's width inside the casing.
constexpr float PageWidth = 1080;
// A page holds three rows of 200 on a card 680 high, which is 644 inside its insets. Across, three
// cells of 262 take 786 of the 790 left inside a card of 810, so a wider cell would no longer fit
// three to a row.
constexpr float PageHeight = 700;
constexpr Vec2 CarCell{262, 200};

/// By page type: cash, chest, percentage, VIP, race.
constexpr std::array<Color, 5> CaptionColors = {Color::Hex(0x4cc94a), Color::Hex(0xb86bf0), Color::Hex(0xff9f1c),
                                                Color::Hex(0xf2b632), Color::Hex(0xf0544f)};
// The border colours, in the same order as the captions. These tables are indexed by the numeric
// value of SubGarageType, so a new or moved type needs all of them changed together, along with
// the condition strings given to the garage.
constexpr std::array<Color, 5> CaptionBorders = {Color::Hex(0x2f8f3a), Color::Hex(0x7d3fb0), Color::Hex(0xc46f00),
                                                 Color::Hex(0xb07d12), Color::Hex(0xa8322e)};
constexpr std::array<Color, 5> PageColors = {Color::Hex(0xe9f9e6), Color::Hex(0xf4eafc), Color::Hex(0xfff1de),
                                             Color::Hex(0xfff6d9), Color::Hex(0xffe6e4)};

using widgets::Element;
using widgets::Image;

/// A car on a page: its picture on a frame whose colour tells owned, driven and locked apart, and a lock over it
/// while it is locked.
void CarButtonParts(SceneObject& root) {
    // 24 smaller than the cell in both directions, 238 by 176, so that neighbouring cars do not
    // touch.
    widgets::Place(root, Anchor::Centre, CarCell - Vec2(24));
    auto& frame = Image(root, palette::PanelWhite, 32, true);
    frame.shadowColor = palette::Shadow;
    auto& button = root.Add<ButtonControl>();
    // The control recolours this frame to show the car's state, so the frame's own colour here is
    // only the starting one.
    button.background = &frame;
    button.selectedColor = Selected;
    button.UnselectedColor = palette::PanelWhite;
    button.LockedColor = Locked;
    button.SelectionAnimationColor = Flash;
    SceneObject& picture = Element(root, "Picture", Anchor::Fill, {0, 0}, {14, 14});
    auto& image = picture.Add<UiImage>();
    image.cornerRadius = 22;
    // The picture lets taps through to the frame beneath it, which takes them for the whole
    // button.
    image.raycastTarget = false;
    image.preserveAspect = true;
    button.UnlockedGraphics = &image;
    // Made after the picture, so that it is drawn over it. It starts visible: a fresh button looks
    // locked until its control decides otherwise.
    SceneObject& lock = Element(root, "Lock", Anchor::TopRight, {76, 76}, {-6, -6});
    Image(lock, Color::Hex(0x1f2a3a, 0.7f), 38);
    widgets::Label(lock, "🔒", TextStyle::Small);
    button.lockMark = &lock;
}

Template CarButton() {
    return Template("GarageCarButton", CarButtonParts);
}

/// The car that the garage's tutorial gives and points at: a car button that the tutorial finds and hears tapped.
Template TutorialCarButton() {
    // The template keeps the name and the parts of the ordinary car button; only the trigger and
    // the tag set it apart.
    return Template("GarageCarButton", [](SceneObject& root) {
        CarButtonParts(root);
        root.Add<EventTrigger>();
        TutorialScreens::Tag(root, TutorialScreens::Tags::GarageTutorialCar);
    });
}

/// A page of cars: its card, its grid, and the panel that fills it.
SubGarageControl& Page(SceneObject& strip, int index, SubGarageType type, int from, int to, int price,
                       const Template& carButton) {
    // Pages stand edge to edge, each one page width further right: page 0 begins at 0, page 3 at
    // 3240 and page 6 at 6480. The garage gets the same width as pageWidth, so the two have to
    // stay equal.
    SceneObject& page = Element(strip, "Page" + std::to_string(index), Anchor::Left, {PageWidth, PageHeight},
                                {PageWidth * float(index), 0});
    SceneObject& card = widgets::Panel(
        page, "Card",
        {.size = {PageWidth - 270, PageHeight - 20}, .color = PageColors[std::size_t(type)], .cornerRadius = 48});
    // A page lets the finger through to the swipe under it.
    card.Get<UiImage>()->raycastTarget = false;
    // Three cars stand in the middle of their page, nine fill it.
    const bool fewCars = to - from <= 3;
    SceneObject& grid = fewCars ? Element(card, "Cars", Anchor::Centre, {CarCell.x * 3 + 20, CarCell.y * 1.6f})
                                : Element(card, "Cars", Anchor::Fill, {0, 0}, {10, 18});
    auto& layout = grid.Add<GridLayout>();
    // A page of few cars has a single row, so its cell grows by 0.6 of its height: 200 + 120 =
    // 320, which is the height of the grid above. A page of nine keeps the plain cell.
    layout.cellSize = fewCars ? CarCell * 1.0f + Vec2(0, CarCell.y * 0.6f) : CarCell;
    layout.columns = 3;
    auto& panel = page.Add<SubGarageControl>();
    panel.subGarageType = type;
    // The range is half open: a page from 9 to 18 holds the cars 9 to 17, and the next page starts
    // at 18.
    panel.IndexMin = from;
    panel.IndexMax = to;
    panel.CharacterPrice = price;
    panel.buttonRow = &grid;
    panel.CharButton = carButton;
    // Only the first cash page gets the tutorial's button, so the tutorial's tag belongs to one
    // page.
    if (type == SubGarageType::Cash && from == 0) panel.CharButtonTutorial = TutorialCarButton();
    // The VIP and race cars stand on their pages from the start.
    if (type == SubGarageType::legendary || type == SubGarageType::RaceMode)
        for (int id = from; id < to; id++) {
            SceneObject& object = Instantiate(carButton, grid);
            // The name joins the page's group with the car's id, which tells the cars of a page
            // apart. The buttons are added in the order of their ids, so a position in CharButtons
            // is the id less IndexMin.
            object.SetName(panel.Group() + std::to_string(id));
            object.SetLocalScale(0.9f);
            panel.CharButtons.push_back(object.Get<ButtonControl>());
        }
    return panel;
}

Button& Arrow(SceneObject& casing, const char* name, const char* sign, Anchor anchor, float x) {
    Button& arrow = widgets::Button(casing, name,
                                    {.kind = ButtonKind::Neutral, .text = sign, .anchor = anchor, .size = {130, 200}});
    // The height of -160 is that of the scroll view, which keeps the arrows level with the middle
    // of the pages. The card leaves (1080 - 810) / 2 = 135 free on either side for an arrow 130
    // wide.
    arrow.Owner().Get<RectTransform>()->SetAnchoredPosition({x, -160});
    return arrow;
}

/// The word that rises over a button.
Template PopUp(std::string text, Color color) {
    // The text and the colour are captured by value, because the template is instantiated long
    // after this function has returned.
    return Template("GaragePopUp", [text, color](SceneObject& root) {
        widgets::Place(root, Anchor::Centre, {520, 120});
        widgets::Label(root, text, TextStyle::Heading, {.color = color});
    });
}

}  // namespace

// The currency is kept as a plain pointer by the garage and by both unlock buttons, so it has to
// outlive the screen. The car list is shared between the garage and the turntable.
GarageControl& BuildGarageScreen(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash,
                                 std::shared_ptr<const CarInfo> cars) {
    // Labels below name sprites such as "bill" and "play" in their text, so the icons are
    // registered before any label is made.
    widgets::Icons::Register();
    SceneObject& root = Element(parent, "GarageScreen", Anchor::Fill, {0, 0});
    auto& garage = root.Add<GarageControl>();
    garage.carInfo = cars;
    garage.cashCurrency = cash;
    garage.pageWidth = PageWidth;
    garage.dotOnColor = DotOn;
    garage.dotOffColor = DotOff;
    garage.textPanelColors = CaptionColors;
    garage.textPanelBorderColors = CaptionBorders;
    garage.unlockTypePanelColors = CaptionColors;
    // One string for each page type, in the order of the colour tables: cash, chest, percentage,
    // VIP, race.
    garage.UnlockConditionStrings = {"Buy with cash", "Open chests with keys", "Win levels", "VIP cars",
                                     "Win the race"};

    // The screen opens a little large and settles at 1.1; the casing inside takes that back.
    SceneObject& panel = Element(root, "GaragePanel", Anchor::Fill, {0, 0});
    Image(panel, Backdrop, 0, true);
    garage.panel = &panel;
    // The preview, the pages and their buttons keep the portrait layout together in the middle of a taller or wider
    // window; the bar with the way back and the cash stays at the top edge.
    SceneObject& casing = Element(panel, "GarageCasing", Anchor::Centre, CanvasFit::ReferenceSize);
    // At rest the two scales cancel out, 1.1 * 1 / 1.1 = 1, so sizes inside the casing are plain
    // reference units. The top bar lies outside the casing and needs the same correction of its
    // own.
    casing.SetLocalScale(1 / 1.1f);
    garage.garageCasing = &casing;
    SceneObject& topBar = Element(panel, "GarageTopBar", Anchor::Fill, {0, 0});
    topBar.SetLocalScale(1 / 1.1f);
    // Down past the bottom of any window.
    SceneObject& floor = Element(casing, "Floor", Anchor::Bottom, {2600, 1620}, {0, -800});
    Image(floor, Floor, 0);

    // The title steps left of the middle, clear of the cash.
    widgets::TopBar top = widgets::ScreenTopBar(topBar, "Garage", "GARAGE", cash, -80);
    top.back->onClick.Add(garage, [&garage] { garage.OnBackButtonPressed(); });
    garage.backButton = top.back;
    TutorialScreens::Tag(top.back->Owner(), TutorialScreens::Tags::GarageBack);
    garage.cashDisplay = top.cash;
    garage.cashImage = top.counter.icon;

    // What the page's cars are won by, on a band of the page's colour.
    SceneObject& band = Element(casing, "UnlockTypePanel", Anchor::Top, {760, 120}, {0, -220});
    // The outer image is the border and the inner one the filling. The inset of 8 matches the
    // radii, 60 and 52, which keeps the border equally wide around the ends.
    garage.textPanelBorder = &Image(band, CaptionBorders[0], 60);
    garage.unlockTypePanel = garage.textPanelBorder;
    SceneObject& inner = Element(band, "TextPanel", Anchor::Fill, {0, 0}, {8, 8});
    garage.textPanel = &Image(inner, CaptionColors[0], 52);
    garage.unlockConditionText = &widgets::Label(inner, "BUY WITH CASH", TextStyle::Heading);

    // The driven car turns on a stand, far from the road, drawn into the screen by its own camera.
    SceneObject& preview = Element(casing, "CarPreview", Anchor::Top, {900, 520}, {0, -350});
    // The stage is given the screen's parent, not the panel, so switching the panel off does not
    // by itself switch the stage off.
    HomeScreens::ModelStage stage =
        HomeScreens::BuildModelStage(parent, "Garage stage", {5600, 0, 0}, {0, 3.2f, 9.2f}, 30);
    SceneObject& holder = stage.spot->AddChild("CharHolder");
    holder.SetLocalPosition({0, -0.8f, 0});
    HomeScreens::Shine(preview, "Shine", {620, 620}, ShineBlue, 20);
    SceneObject& stand = Element(preview, "Stand", Anchor::Bottom, {560, 90}, {0, 40});
    Image(stand, Color::Hex(0x1f2a3a, 0.25f), 45);
    HomeScreens::ModelView(preview, "CarModel", Anchor::Fill, {0, 0}, {}, holder, stage);
    auto& turntable = preview.Add<CarDisplayPanelControl>();
    // The holder is the object that the model view above shows, so whatever car the turntable puts
    // into it appears on the screen.
    turntable.charHolder = &holder;
    turntable.carInfo = cars;
    garage.carDisplay = &turntable;

    // The pages, side by side in a strip that the finger drags.
    SceneObject& view = Element(casing, "GarageScrollView", Anchor::Centre, {PageWidth, PageHeight}, {0, -160});
    Image(view, Colors::Clear, 0, true);
    // The image is clear and the mask does not draw it, but it still gives the mask its shape: of
    // a strip 7560 wide only the 1080 of one page are seen.
    view.Add<Mask>().showGraphic = false;
    garage.scrollView = view.Get<RectTransform>();
    view.Add<DragControl>().garage = &garage;
    // The swipe handler moves the pages, so this scroll view has no content of its own: it is the switch by which a
    // tutorial holds the pages still, together with the swipe handler.
    auto& scroll = view.Add<ScrollView>();
    scroll.vertical = false;
    TutorialScreens::Tag(view, TutorialScreens::Tags::GarageScrollView);
    SceneObject& strip = Element(view, "Pages", Anchor::Left, {PageWidth * 7, PageHeight});
    garage.scrollContent = strip.Get<RectTransform>();
    const Template carButton = CarButton();
    // The order here is the order on the strip: a page's place in the list equals the index that
    // sets its position. The three cash pages split the cars 0 to 26 between them at rising
    // prices. Chest, percentage and VIP pages count their cars from 0 again and carry no price,
    // since their cars are not bought with cash.
    garage.SubPanels = {
        &Page(strip, 0, SubGarageType::Cash, 0, 9, 1000, carButton),
        &Page(strip, 1, SubGarageType::Cash, 9, 18, 2500, carButton),
        &Page(strip, 2, SubGarageType::Cash, 18, 27, 5000, carButton),
        &Page(strip, 3, SubGarageType::Chest, 0, 9, 0, carButton),
        &Page(strip, 4, SubGarageType::Percentage, 0, 9, 0, carButton),
        &Page(strip, 5, SubGarageType::legendary, 0, 3, 0, carButton),
    };
    SubGarageControl& race = Page(strip, 6, SubGarageType::RaceMode, 0, 3, 0, carButton);
    // The race page has its place on the strip but starts hidden and stays out of SubPanels, so
    // the garage turns through six pages until it is brought in through raceModePanel.
    race.Owner().SetActive(false);
    garage.raceModePanel = &race;

    // Beside the page's card, clear of its cars.
    Button& left = Arrow(casing, "GarageLeftArrow", "‹", Anchor::Left, 70);
    left.onClick.Add(garage, [&garage] { garage.ChangeSubPanelByButton(-1); });
    garage.leftArrow = &left;
    Button& right = Arrow(casing, "GarageRightArrow", "›", Anchor::Right, -70);
    right.onClick.Add(garage, [&garage] { garage.ChangeSubPanelByButton(1); });
    garage.rightArrow = &right;

    SceneObject& dots = Element(casing, "PageDots", Anchor::Bottom, {7 * 56, 40}, {0, 355});
    for (int dot = 0; dot < 7; dot++) {
        // Each dot sits in the middle of a step of 56: (56 - 32) / 2 = 12 before it and as much
        // after it.
        SceneObject& mark = Element(dots, "Dot" + std::to_string(dot), Anchor::Left, {32, 32}, {12 + 56.f * dot, 0});
        garage.pageDots.push_back(&Image(mark, DotOff, 16));
        // The last dot belongs to the race page and is hidden along with it. It is still in
        // pageDots, so that list has seven entries while SubPanels starts with six.
        if (dot == 6) {
            mark.SetActive(false);
            garage.raceDot = &mark;
        }
    }

    // Under the pages: the two unlock buttons of the cash pages, the keys of the chest page, the won-car bar.
    Button& buy = widgets::Button(casing, "RandomUnlockButton",
                                  {.kind = ButtonKind::Go, .text = "", .anchor = Anchor::Bottom, .size = {440, 190}});
    // The two unlock buttons stand at -240 and 240 and are 440 wide, which leaves 40 between them.
    buy.Owner().Get<RectTransform>()->SetAnchoredPosition({-240, 210});
    // The caption, the price and the shade go on the button's face when it has one, and on the
    // button itself otherwise.
    SceneObject& buyFace = buy.face ? buy.face->Owner() : buy.Owner();
    SceneObject& buyCaption = Element(buyFace, "Caption", Anchor::Top, {400, 70}, {0, -14});
    widgets::Label(buyCaption, "RANDOM CAR", TextStyle::Small);
    SceneObject& price = Element(buyFace, "Price", Anchor::Bottom, {400, 90}, {0, 22});
    auto& randomUnlock = buy.Owner().Add<RandomUnlockButtonControl>();
    // The price shown at first is that of the first cash page, 1000; a change to that page's price
    // should be made here too.
    randomUnlock.CharacterPrice = &widgets::Label(price, "<sprite name=\"bill\"> 1000", TextStyle::ButtonText);
    randomUnlock.cashCurrency = cash;
    randomUnlock.popUpParent = &panel;
    randomUnlock.NotEnoughCashPanel = PopUp("NOT ENOUGH CASH", Color::Hex(0xffffff));
    SceneObject& buyShade = Element(buyFace, "Overlay", Anchor::Fill, {0, 0});
    // The shade starts fully transparent and is made after the caption and the price, so raising
    // its alpha darkens them together with the button.
    randomUnlock.OverlayImage = &Image(buyShade, Color::Hex(0x1f2a3a, 0), 40);
    buy.onClick.Add(randomUnlock, [&randomUnlock] { randomUnlock.OnButtonPressed(); });
    garage.randomUnlockButton = &randomUnlock;

    Button& ad = widgets::Button(casing, "RewardedCoinsButton",
                                 {.kind = ButtonKind::Ad, .text = "", .anchor = Anchor::Bottom, .size = {440, 190}});
    ad.Owner().Get<RectTransform>()->SetAnchoredPosition({240, 210});
    SceneObject& adFace = ad.face ? ad.face->Owner() : ad.Owner();
    SceneObject& adCaption = Element(adFace, "Caption", Anchor::Fill, {0, 0}, {20, 20});
    widgets::Label(adCaption, "<sprite name=\"play\"> +100 <sprite name=\"bill\">", TextStyle::ButtonText);
    auto& rewarded = ad.Owner().Add<RewardedVideoButtonControl>();
    rewarded.cooldown = &ad.Owner().Add<Velmora::Ads::RewardButtonCooldown>();
    rewarded.button = &ad;
    rewarded.cashCurrency = cash;
    SceneObject& adShade = Element(adFace, "Overlay", Anchor::Fill, {0, 0});
    rewarded.OverlayImage = &Image(adShade, Color::Hex(0x1f2a3a, 0), 40);
    ad.onClick.Add(rewarded, [&rewarded] { rewarded.OnButtonPressed(); });
    garage.rewardedVideoButton = &rewarded;
    garage.coin = widgets::FlyingBill();
    // The same amount is written in the button's caption above. Both are plain text and set no
    // reward, so they have to be kept in step with what the control pays out.
    garage.coinPopUpPanel = PopUp("+100", Color::Hex(0xffffff));

    SceneObject& keys = widgets::Panel(casing, "KeyPanel",
                                       {.anchor = Anchor::Bottom,
                                        .size = {620, 156},
                                        .position = {0, 160},
                                        .color = palette::Pill,
                                        .cornerRadius = 85,
                                        .shadow = false});
    auto& keyDisplay = keys.Add<KeyDisplayControl>();
    // The two looks of a key slot: the picture made with true is for a key that is held, the one
    // made with false for an empty slot.
    keyDisplay.KeySprite = {.texture = pickups_content::KeyPicture(true)->Picture()};
    keyDisplay.NoKeySprite = {.texture = pickups_content::KeyPicture(false)->Picture()};
    for (int key = 0; key < 3; key++) {
        SceneObject& slot =
            Element(keys, "Key" + std::to_string(key), Anchor::Centre, {124, 124}, {-180.f + 180 * key, 0});
        Image(slot, KeyGold.WithAlpha(0.3f), 62);
        SceneObject& picture = Element(slot, "Picture", Anchor::Fill, {0, 0}, {16, 16});
        auto& keyImage = Image(picture, Colors::White, 0);
        keyImage.preserveAspect = true;
        keyDisplay.keyImages.push_back(&keyImage);
    }
    // The key panel and the percentage panel stand in the same place, over the area of the unlock
    // buttons. Both start hidden and the buttons visible, which suits the cash page that comes
    // first.
    keys.SetActive(false);
    garage.keyPanel = &keys;

    SceneObject& progress = widgets::Panel(casing, "PercentagePanel",
                                           {.anchor = Anchor::Bottom,
                                            .size = {760, 156},
                                            .position = {0, 160},
                                            .color = palette::Pill,
                                            .cornerRadius = 85,
                                            .shadow = false});
    auto& percentage = progress.Add<PercentageCarDisplayPanelControl>();
    // The track ends at 40 + 520 = 560 of the panel's 760. The remaining 200 are the label's 170
    // and its margin of 30, so a wider track would run into the percentage.
    SceneObject& track = Element(progress, "Track", Anchor::Left, {520, 70}, {40, 0});
    Image(track, palette::Track, 35);
    SceneObject& fill = Element(track, "Fill", Anchor::Fill, {0, 0});
    auto& bar = Image(fill, palette::Ad, 35);
    // The bar shows progress by how much of the image is drawn, from 0 for none to 1 for all, and
    // its size stays the same. It starts at 0, in agreement with the label's "0%".
    bar.fill = ImageFill::Horizontal;
    bar.fillAmount = 0;
    percentage.ProgressBar = &bar;
    SceneObject& text = Element(progress, "UnlockCarProgressText", Anchor::Right, {170, 110}, {-30, 0});
    percentage.UnlockCarProgressText = &widgets::Label(text, "0%", TextStyle::Heading);
    progress.SetActive(false);
    garage.percentagePanel = &progress;

    // Only the panel is switched off. The GarageControl sits on the root, which stays active, so
    // it can still be called to open the screen.
    panel.SetActive(false);
    return garage;
}

}  // namespace GarageScreens
