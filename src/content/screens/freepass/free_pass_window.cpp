/*
 * Builds the free pass window as a tree of UI objects and hands its parts to the FreePassControl
 * on the root. The card comes first with the timer, the counter and the ladder, then the reward
 * pop-up as a later child of the root, so that it lies over the card. Each step and the pop-up get
 * a component of their own, which the control reaches through its fields. No click handler is
 * attached here: the buttons are only stored in those components. Texts left blank are likewise
 * for the components to fill.
 */
#include "content/screens/freepass/free_pass_window.h"

#include <string>

#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/freepass/free_pass_control.h"
#include "features/freepass/free_pass_reward_button.h"
#include "features/freepass/free_pass_reward_view.h"
#include "features/freepass/free_pass_timer.h"

namespace FreePassScreens {

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace {

constexpr Color Dim = Color::Hex(0x101828, 0.72f);
constexpr Color Ribbon = Color::Hex(0x7f6bff);
constexpr Color StepBack = Color::Hex(0xfff3d6);
constexpr Color LockedGrey = Color::Hex(0xb8bec7);
constexpr Color Lock = Color::Hex(0x6b7385);

// The places on the ladder, which do not depend on the number of steps: a longer pass has more
// steps than places.
constexpr int Slots = 4;
constexpr Vec2 StepSize{840, 200};
// Steps are 200 high, so a pitch of 225 leaves 25 between them. Four take 4 * 200 + 3 * 25 = 875
// of the ladder's 940; a change to the slot count, the step height or the pitch has to keep within
// that.
constexpr float SlotPitch = 225;

using widgets::Element;
using widgets::Image;

/// One step of the ladder: its picture, name and amount on a cream card, and a free and an ad button at its end,
/// of which the window shows one.
FreePassRewardButton& Step(SceneObject& ladder, int index) {
    // Every step is made in the middle of the ladder, not in its slot; the slots' rectangles are
    // handed to the control separately as patchPoints.
    SceneObject& root = Element(ladder, "Step" + std::to_string(index), Anchor::Centre, StepSize);
    Image(root, StepBack, 36);
    auto& step = root.Add<FreePassRewardButton>();
    // A group for each step, so that one step can fade without its neighbours.
    step.canvasGroup = &root.Add<CanvasGroup>();

    SceneObject& icon = Element(root, "Icon", Anchor::Left, {150, 150}, {30, 0});
    // The picture is a label, not an image: rewards are drawn as glyphs or sprite tags in text.
    step.rewardImage = &widgets::Label(icon, "", TextStyle::Title);
    SceneObject& name = Element(root, "Name", Anchor::Left, {300, 80}, {200, 30});
    step.rewardText = &widgets::Label(name, "", TextStyle::Body, {.color = palette::TextDark, .outline = false});
    SceneObject& amount = Element(root, "Amount", Anchor::Left, {300, 80}, {200, -40});
    step.amountText = &widgets::Label(amount, "", TextStyle::Heading, {.color = palette::Outline, .outline = false});

    // The free and the ad button share anchor, size and position, so they cover each other exactly
    // and both are active when built. One has to be hidden before the step is seen. The index in
    // the names tells the buttons of different steps apart.
    step.rewardFreeButton = &widgets::Button(
        root, "FreePassFreeButton" + std::to_string(index),
        {.kind = ButtonKind::Go, .text = "FREE", .anchor = Anchor::Right, .size = {300, 150}, .position = {-24, 0}});
    step.rewardAdsButton = &widgets::Button(
        root, "FreePassAdButton" + std::to_string(index),
        {.kind = ButtonKind::Ad, .text = "TAKE", .anchor = Anchor::Right, .size = {300, 150}, .position = {-24, 0}});

    // A round badge, 76 across with a corner radius of 38, pushed 14 out over the card's top left
    // corner. Its colour and its glyph are separate parts, and the looks below supply a pair for
    // both.
    SceneObject& status = Element(root, "Status", Anchor::TopLeft, {76, 76}, {-14, 14});
    step.statusImage = &Image(status, Lock, 38);
    step.statusGlyph = &widgets::Label(status, "", TextStyle::Body);

    // The looks that a step switches between, each a colour with an optional glyph. The button
    // looks leave the glyph empty, so they change the colour alone and the button keeps its
    // caption.
    step.lockedSprite = {.color = Lock, .glyph = "🔒"};
    step.adSprite = {.color = palette::Ad, .glyph = "<sprite name=\"play\">"};
    step.rewardFreeButtonSprite = {.color = palette::Go, .glyph = ""};
    step.rewardAdsButtonSprite = {.color = palette::Ad, .glyph = ""};
    step.lockedButtonSprite = {.color = LockedGrey, .glyph = ""};
    return step;
}

/// The pop-up of a reward just given: cash as its bill and amount, a car or other item as its picture and words.
FreePassRewardView& RewardView(SceneObject& parent) {
    SceneObject& root = Element(parent, "FreePassRewardView", Anchor::Fill, {0, 0});
    Image(root, Dim, 0, true);
    auto& view = root.Add<FreePassRewardView>();
    SceneObject& card = widgets::Panel(root, "Card", {.size = {820, 820}, .position = {0, 80}});
    SceneObject& title = Element(card, "Title", Anchor::Top, {760, 130}, {0, -40});
    widgets::Label(title, "YOU GOT", TextStyle::Title, {.color = palette::Go, .outline = false});

    // The two variants fill the same card and put their picture and words in the same places, so
    // only one may be active at a time. The currency variant starts active and the item variant is
    // switched off below.
    SceneObject& currency = Element(card, "CurrencyVariant", Anchor::Fill, {0, 0});
    SceneObject& bill = Element(currency, "CurrencyImage", Anchor::Centre, {300, 260}, {0, 40});
    view.currencyImage = &widgets::Label(bill, "", TextStyle::Title);
    // Scaling enlarges the glyph beyond its text style: the box of 300 by 260 is drawn at 480 by
    // 416.
    bill.SetLocalScale(1.6f);
    SceneObject& amount = Element(currency, "CurrencyAmount", Anchor::Bottom, {700, 130}, {0, 190});
    view.currencyAmountText =
        &widgets::Label(amount, "", TextStyle::Title, {.color = palette::Outline, .outline = false});
    view.currencyVariant = &currency;

    SceneObject& item = Element(card, "ItemVariant", Anchor::Fill, {0, 0});
    SceneObject& picture = Element(item, "ItemImage", Anchor::Centre, {300, 260}, {0, 40});
    view.itemImage = &widgets::Label(picture, "", TextStyle::Title);
    picture.SetLocalScale(1.6f);
    SceneObject& words = Element(item, "ItemDescription", Anchor::Bottom, {700, 130}, {0, 190});
    view.itemDescriptionText =
        &widgets::Label(words, "", TextStyle::Heading, {.color = palette::TextDark, .outline = false});
    item.SetActive(false);
    view.itemVariant = &item;

    view.continueButton = &widgets::Button(root, "FreePassContinueButton",
                                           {.kind = ButtonKind::Go,
                                            .text = "CONTINUE",
                                            .anchor = Anchor::Centre,
                                            .size = {560, 180},
                                            .position = {0, -570}});
    // Hidden on its own, apart from the window: showing the window's root must not bring up the
    // pop-up with it.
    root.SetActive(false);
    return view;
}

}  // namespace

SceneObject& BuildFreePassWindow(SceneObject& parent, int steps) {
    SceneObject& root = Element(parent, "FreePassWindow", Anchor::Fill, {0, 0});
    Image(root, Dim, 0, true);
    auto& window = root.Add<FreePassControl>();
    // The group sits on the root, so a fade takes in the card and the reward pop-up alike.
    window.canvasGroup = &root.Add<CanvasGroup>();

    SceneObject& card = widgets::Panel(root, "Card", {.size = {960, 1460}, .position = {0, -20}});
    SceneObject& ribbon = Element(card, "Ribbon", Anchor::Top, {720, 150}, {0, 50});
    Image(ribbon, Ribbon, 50);
    widgets::Label(ribbon, "🎁 FREE PASS", TextStyle::Title);

    SceneObject& ends = Element(card, "EndsIn", Anchor::Top, {300, 70}, {-150, -130});
    widgets::Label(ends, "ENDS IN", TextStyle::Small, {.color = palette::TextDark, .outline = false});
    SceneObject& timer = Element(card, "Timer", Anchor::Top, {300, 70}, {130, -130});
    auto& clock = timer.Add<FreePassTimer>();
    clock.timerUntilDeactivatedLabel =
        &widgets::Label(timer, "", TextStyle::Body, {.color = palette::Ad, .outline = false});

    SceneObject& counter = Element(card, "Progress", Anchor::Top, {400, 90}, {0, -200});
    window.progressText =
        &widgets::Label(counter, "", TextStyle::Heading, {.color = palette::Outline, .outline = false});

    SceneObject& ladder = Element(card, "Ladder", Anchor::Centre, {880, 940}, {0, -60});
    for (int slot = 0; slot < Slots; slot++) {
        // Slots run from top to bottom, centred on the ladder: with four of them the heights are
        // 337.5, 112.5, -112.5 and -337.5. Slot 0 is the top one, and patchPoints keeps that
        // order.
        SceneObject& point = Element(ladder, "Slot" + std::to_string(slot), Anchor::Centre, StepSize,
                                     {0, SlotPitch * (float(Slots - 1) / 2 - float(slot))});
        window.patchPoints.push_back(point.Get<RectTransform>());
    }
    // Steps that share the last slot queue under the next of them, so the later ones are made first.
    window.rewardButtons.resize(steps);
    // The list has its full length before the loop, because it is filled from the back while each
    // step keeps its own index. With 5 steps the objects are made as 4, 3, 2, 1, 0, so step 0 is
    // the last child and is drawn over the others. With 0 steps nothing is made; a negative count
    // is not allowed.
    for (int index = steps - 1; index >= 0; index--) window.rewardButtons[index] = &Step(ladder, index);

    window.closeButton = &widgets::Button(card, "FreePassCloseButton",
                                          {.kind = ButtonKind::Decline,
                                           .text = "CLOSE",
                                           .anchor = Anchor::Bottom,
                                           .size = {420, 140},
                                           .position = {0, 24}});
    // Made after the card and as a child of the root, so that it covers the whole window, close
    // button included.
    window.rewardView = &RewardView(root);
    root.SetActive(false);
    return root;
}

}  // namespace FreePassScreens
