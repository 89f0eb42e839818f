/*
 * Builds the bonus game as one hidden tree with two screens: a key box to open, and a room of nine
 * chests to choose from. Each screen's control gets pointers to the objects it works with, and the
 * buttons' handlers call straight into it. The key box holds the room as its next scene, so the
 * room is built first and then moved on top. The models stand on stages 100 units apart along x
 * and reach the UI through model views. The room and the whole tree are switched off before the
 * tree is returned.
 */
#include "content/screens/home/chest_panel.h"

#include <string>

#include "content/screens/home/chest_model.h"
#include "content/screens/home/model_stage.h"
#include "content/widgets/counter_pill.h"
#include "content/widgets/icons.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/home/best_prize.h"
#include "flow/home/car_turntable.h"
#include "flow/home/chest_best_prize_display_control.h"
#include "flow/home/chest_prize_claim_panel_control.h"
#include "flow/home/reward_scene.h"
#include "flow/home/set_color_key_box.h"
#include "flow/home/ui_coin_box.h"
#include "flow/level/cash_display.h"

namespace HomeScreens {

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace {

constexpr Color Night = Color::Hex(0x1c2440, 0.94f);
constexpr Color Glow = Color::Hex(0xffd75e, 0.55f);
constexpr Color Blur = Color::Hex(0x7f6bff, 0.35f);
constexpr Color KeyGold = Color::Hex(0xffc933);
constexpr Color KeySpent = Color::Hex(0x6b7385);
constexpr Color Wood = Color::Hex(0xb4703f);
// The wood colour is part of the mesh cache's key, so the nine room chests ask for the same base
// and lid, while the key box, in another wood, has a pair of its own.
constexpr Color RoomWood = Color::Hex(0x9c5b34);
constexpr Color SlotBack = Color::Hex(0x8fb8ff);
constexpr Color ShineGold = Color::Hex(0xffe17a, 0.4f);
constexpr Color ShineCash = Color::Hex(0x7fe08a, 0.4f);

// The chests are authored small and scaled up, so that the opening's moves read in the screen's own units.
constexpr float KeyBoxAnchorScale = 0.0023f, KeyBoxBodyScale = 87;
// A chest's width on its stage is the anchor scale times the box's own scale times the body scale.
// The key box gives 0.0023 * 5 * 87 = 1.0005 and a room chest 0.01 * 1.5 * 66 = 0.99, so both come
// out about one unit wide. Changing one factor calls for a matching change in another.
constexpr float RoomAnchorScale = 0.01f, RoomBodyScale = 66;

using widgets::Element;
using widgets::Image;

/// A key slot: a gold disc with the key on it.
UiImage& Key(SceneObject& parent, int index, Vec2 offset, float size) {
    SceneObject& key = Element(parent, "Key" + std::to_string(index), Anchor::Centre, {size, size}, offset);
    // A corner radius of half the side turns the square into a disc.
    UiImage& disc = Image(key, KeyGold, size / 2);
    widgets::Label(key, "🔑", TextStyle::Heading);
    // The disc goes back rather than the slot, because a spent key is marked by giving its image
    // another look.
    return disc;
}

/// What flies from an opened chest to the cash counter.
Template Coin() {
    return Template("Coin", [](SceneObject& root) {
        widgets::Place(root, Anchor::Centre, {96, 60});
        auto& bill = root.Add<UiImage>();
        bill.texture = widgets::Icons::Bill();
        // The bill flies over the chests and buttons, so it must not catch the taps meant for
        // them.
        bill.raycastTarget = false;
    });
}

/// A burst of sparks out of an opened chest, played each time it is shown.
SceneObject& Sparks(SceneObject& stand, std::string name, int count, Color from, Color to) {
    SceneObject& sparks = stand.AddChild(std::move(name), {0, 0.3f, 0});
    // The sparks are drawn through the same model view as the chest, so they go on the same layer
    // as its parts.
    sparks.SetLayer(CarTurntable::ModelLayer);
    auto& burst = sparks.Add<ParticleSystem>();
    burst.burst = count;
    burst.lifetime = {0.5f, 0.9f};
    burst.speed = {2.2f, 4.f};
    burst.size = {0.14f, 0.26f};
    burst.endSize = 0.05f;
    burst.spreadDegrees = 55;
    burst.gravity = {0, -5, 0};
    burst.startColor = from;
    // The end colour has no alpha, so a spark fades out over its life instead of vanishing at full
    // strength.
    burst.endColor = to.WithAlpha(0);
    sparks.SetActive(false);
    return sparks;
}

// Builds the first screen: the backdrop, the chest on its stage, the three keys and the OPEN
// button. The room has to exist already, since its address is stored as the scene that follows;
// nothing in it is touched here.
RewardScene& BuildKeyBox(SceneObject& chest, SceneObject& room) {
    SceneObject& view = Element(chest, "KeyBox", Anchor::Fill, {0, 0});
    auto& scene = view.Add<RewardScene>();
    SceneObject& bg = Element(view, "Backdrop", Anchor::Fill, {0, 0});
    Image(bg, Night, 0, true);
    scene.bg = &bg;

    // Everything is placed from the middle, so that a taller window keeps the box, its keys and its button together.
    SceneObject& title = Element(view, "BonusGameText", Anchor::Centre, {900, 170}, {0, 665});
    widgets::Label(title, "BONUS GAME", TextStyle::Title);
    scene.bonusGameText = &title;

    SceneObject& stageView = Element(view, "Box", Anchor::Centre, {900, 900}, {0, 120});
    // Later siblings are drawn over earlier ones, so the blur comes first, then the glow, and the
    // model view last. The blur's radius of 410 is half its side, which makes it round; the glow's
    // 160 is a quarter, which leaves a rounded square.
    scene.backBlur = &Image(Element(stageView, "BackBlur", Anchor::Centre, {820, 820}), Blur, 410);
    SceneObject& glow = Element(stageView, "BackGlow", Anchor::Centre, {640, 640});
    scene.backGlow = &Image(glow, Glow, 160);

    ModelStage stage = BuildModelStage(chest, "Key box stage", {5100, 0, 0}, {0, 1.1f, 4.4f}, 32);
    SceneObject& anchor = stage.spot->AddChild("Anchor");
    // The anchor's scale applies to moves of the box as well: shifting the box by 100 in its local
    // position moves it by 0.23 on the stand.
    anchor.SetLocalScale(KeyBoxAnchorScale);
    SceneObject& box = BuildChest(anchor, "KeyBoxModel", KeyBoxBodyScale, Wood);
    box.SetLocalScale(5);
    box.SetLocalEulerAngles({0, -18, 0});
    scene.keyBox = &box;
    // Child 0 is the body and its child 1 the lid, which rests on BuildChest adding the base
    // before the lid.
    scene.boxLid = &box.Child(0).Child(1);
    // The box's wood takes a tint of its own, which the opening may fade.
    for (SceneObject* part : box.Child(0).Children()) part->Add<SetColorKeyBox>();
    ModelView(stageView, "BoxModel", Anchor::Fill, {0, 0}, {}, anchor, stage);

    SceneObject& keys = Element(view, "Keys", Anchor::Centre, {600, 170}, {0, -420});
    // The keys stand at x = -190, 0 and 190, so keys 150 wide leave gaps of 40.
    for (int i = 0; i < 3; i++) Key(keys, i, {-190.f + 190.f * float(i), 0}, 150);
    scene.keys = &keys;
    scene.endKeySprite = {.color = KeySpent};

    Button& open = widgets::Button(
        view, "OpenButton",
        {.kind = ButtonKind::Go, .text = "OPEN", .anchor = Anchor::Centre, .size = {600, 190}, .position = {0, -635}});
    open.onClick.Add(scene, [&scene] { scene.RewardPressed(); });
    scene.getRewardButton = &open;
    scene.bestPrizeScene = &room;
    return scene;
}

// Builds both forms of the header in one panel, the car and the cash sum, and gives the display
// control both so that it can swap them. The car form is left on and the cash form off.
ChestBestPrizeDisplayControl& BuildHeader(SceneObject& room, std::shared_ptr<const CarInfo> cars) {
    SceneObject& header = widgets::Panel(room, "BestPrizeHeader",
                                         {.anchor = Anchor::Centre,
                                          .size = {900, 330},
                                          .position = {0, 605},
                                          .color = Color::Hex(0x2c3a66),
                                          .cornerRadius = 60});
    auto& display = header.Add<ChestBestPrizeDisplayControl>();
    display.carInfo = std::move(cars);
    SceneObject& title = Element(header, "Title", Anchor::Top, {800, 90}, {0, -20});
    widgets::Label(title, "BEST PRIZE", TextStyle::Heading, {.color = KeyGold});

    // The car and its shines keep below the title.
    SceneObject& car = Element(header, "CarBestPrize", Anchor::Bottom, {900, 240}, {0, 0});
    display.BackShine01 = &Shine(car, "BackShine01", {250, 250}, ShineGold, 0);
    display.BackShine02 = &Shine(car, "BackShine02", {200, 200}, ShineGold, 45);
    ModelStage stage = BuildModelStage(room, "Best prize stage", {5200, 0, 0}, {0, 2.6f, 7}, 28);
    SceneObject& holder = stage.spot->AddChild("CharHolder");
    holder.SetLocalPosition({0, -0.5f, 0});
    display.charHolder = &holder;
    ModelView(car, "CarModel", Anchor::Bottom, {620, 215}, {0, 6}, holder, stage);
    display.CarBestPrizeDisplay = &car;

    SceneObject& coins = Element(header, "CoinBestPrize", Anchor::Fill, {0, 0});
    display.BackShine01Cash = &Shine(coins, "BackShine01Cash", {380, 380}, ShineCash, 0);
    display.BackShine02Cash = &Shine(coins, "BackShine02Cash", {300, 300}, ShineCash, 45);
    SceneObject& amount = Element(coins, "Amount", Anchor::Centre, {600, 200}, {0, -30});
    // The sum is fixed text in the label and is not read from the currency config, so a change of
    // the prize has to be made here too.
    widgets::Label(amount, "<sprite name=\"bill\"> 200", TextStyle::Title);
    coins.SetActive(false);
    display.CoinBestPrizeDisplay = &coins;
    return display;
}

// Builds the panel that presents a car won from a chest. It covers the whole room and starts
// switched off; its holder is empty, and the car put there is what the card shows.
ChestPrizeClaimPanelControl& BuildPrizeClaim(SceneObject& room, std::shared_ptr<const CarInfo> cars) {
    SceneObject& root = Element(room, "ChestPrizeClaimPanel", Anchor::Fill, {0, 0});
    Image(root, Color::Hex(0x101828, 0.75f), 0, true);
    auto& claim = root.Add<ChestPrizeClaimPanelControl>();
    claim.carInfo = std::move(cars);
    SceneObject& card = widgets::Panel(root, "CarDisplayPanel", {.size = {920, 980}, .position = {0, 120}});
    claim.CarDisplayPanel = &card;
    SceneObject& title = Element(card, "Title", Anchor::Top, {840, 150}, {0, -40});
    widgets::Label(title, "NEW CAR!", TextStyle::Title, {.color = palette::Ad, .outline = false});
    SceneObject& stand = Element(card, "Stand", Anchor::Centre, {800, 620}, {0, -20});
    claim.BackShine01 = &Shine(stand, "BackShine01", {760, 760}, ShineGold, 0);
    claim.BackShine02 = &Shine(stand, "BackShine02", {600, 600}, ShineGold, 45);
    ModelStage stage = BuildModelStage(room, "Chest car stage", {5300, 0, 0}, {0, 2.8f, 7.2f}, 30);
    SceneObject& holder = stage.spot->AddChild("CharHolder");
    holder.SetLocalPosition({0, -0.6f, 0});
    claim.charHolder = &holder;
    ModelView(stand, "CarModel", Anchor::Fill, {0, 0}, {}, holder, stage);
    Button& button = widgets::Button(
        root, "ClaimButton",
        {.kind = ButtonKind::Go, .text = "CLAIM", .anchor = Anchor::Centre, .size = {600, 190}, .position = {0, -605}});
    button.onClick.Add(claim, [&claim] { claim.OnClaimButtonPressed(); });
    claim.ClaimButton = &button;
    root.SetActive(false);
    return claim;
}

// Fills the room's control while building the screen around it. The car data is copied at each
// use, not moved, because the header and the claim panel need it after the control has its share.
// The cash config is a plain pointer kept by two components, so it must outlive the room.
BestPrize& BuildRoom(SceneObject& room, const Velmora::Currency::CurrencyConfig* cash,
                     std::shared_ptr<const CarInfo> cars) {
    Image(room, Night, 0, true);
    auto& prize = room.Add<BestPrize>();
    prize.cashCurrency = cash;
    prize.carInfo = cars;
    prize.CoinPrefab = Coin();
    prize.endKeySprite = {.color = KeySpent};

    widgets::Counter counter = widgets::CashCounter(room, "ChestCash", {.position = {-40, -40}});
    // The pill is off while the display is added and given its currency and text, so that it comes
    // on with both already set.
    counter.pill->SetActive(false);
    auto& display = counter.pill->Add<CashDisplay>();
    display.currencyConfig = cash;
    display.CashDisplaytext = counter.count;
    counter.pill->SetActive(true);
    prize.cashDisplay = &display;
    // The flying bills need a target, so the whole pill stands in when the counter has no icon.
    prize.coinUI = counter.icon ? counter.icon : counter.pill;

    prize.chestBestPrizeDisplayControl = &BuildHeader(room, cars);

    // The nine chests share one stand: each slot draws only its own.
    ModelStage stage = BuildModelStage(room, "Chest room stage", {5400, 0, 0}, {0, 1.0f, -3.6f}, 30);

    SceneObject& panel = Element(room, "Panel", Anchor::Centre, {840, 790}, {0, 25});
    prize.panel = &panel;
    for (int i = 0; i < 9; i++) {
        const int column = i % 3, row = i / 3;
        // Slots run left to right and top to bottom: slot 5 has column 2 and row 1, which puts it
        // at (270, 0). A step of 270 leaves 20 between slots 250 wide, and the three rows fill the
        // panel's height exactly, 2 * 270 + 250 = 790.
        Vec2 at{-270.f + 270.f * float(column), 270.f - 270.f * float(row)};
        SceneObject& slot = Element(panel, "Slot" + std::to_string(i), Anchor::Centre, {250, 250}, at);
        auto& coinBox = slot.Add<UICoinBox>();
        SceneObject& backing = Element(slot, "ChestSlot" + std::to_string(i), Anchor::Fill, {0, 0});
        coinBox.back = &Image(backing, SlotBack.WithAlpha(121.f / 255), 48, true);
        auto& tap = backing.Add<Button>();
        SceneObject* slotObject = &slot;
        // The slot's pointer is copied into the handler, so each button reports its own slot
        // although the button itself sits on the backing, a child of that slot.
        tap.onClick.Add(prize, [&prize, slotObject] { prize.PrizeChoosen(*slotObject); });

        // Each slot's stand holds its chest and the sparks of its opening, which outlive the chest.
        SceneObject& stand = stage.spot->AddChild("Stand" + std::to_string(i));
        // The small scale sits on this object and not on the stand, because the sparks hang on the
        // stand and their sizes and speeds are given in full stage units.
        SceneObject& boxes = stand.AddChild("Boxes");
        boxes.SetLocalScale(RoomAnchorScale);
        SceneObject& box = BuildChest(boxes, "Chest" + std::to_string(i), RoomBodyScale, RoomWood);
        box.SetLocalScale(1.5f);
        // A chest faces +z, but this stage is viewed from the -z side, at -3.6, so half a turn
        // brings the lock to the front. The key box is viewed from +4.4 and needs only a slight
        // turn.
        box.SetLocalEulerAngles({0, 180, 0});
        coinBox.box = &box;
        // Each pass adds one entry here and one to the slots below, so the same index means the
        // same chest in both lists.
        prize.boxList.push_back(&box);
        coinBox.openParticle = &Sparks(stand, "OpenSparks", 26, KeyGold, Colors::White);
        coinBox.prizeParticle = &Sparks(stand, "PrizeSparks", 60, Color::Hex(0xff5fa2), KeyGold);
        // The view goes in after the backing and before the texts, which puts the chest over its
        // slot and the prize over the chest.
        ModelView(slot, "ChestModel", Anchor::Fill, {0, 0}, {}, stand, stage);

        SceneObject& amount = Element(slot, "CoinText", Anchor::Centre, {250, 150});
        coinBox.coinText = &widgets::Label(amount, "0", TextStyle::Heading, {.color = KeyGold});
        coinBox.cointTextParent = &amount;
        amount.SetActive(false);
        SceneObject& skin = Element(slot, "SkinImage", Anchor::Centre, {230, 230});
        // The image is fully transparent as built, so only the car sign on it is seen once the
        // object is shown.
        coinBox.skinImage = &Image(skin, Color::Hex(0xffffff, 0));
        widgets::Label(skin, "🚗", TextStyle::Title);
        skin.SetActive(false);
        prize.slots.push_back(&coinBox);
    }

    SceneObject& keys = Element(room, "Keys", Anchor::Centre, {560, 120}, {0, -440});
    // The discs are stored from left to right, so an index in the list is also a place in the row.
    for (int i = 0; i < 3; i++) prize.keys.push_back(&Key(keys, i, {-180.f + 180.f * float(i), 0}, 120));
    prize.keysParent = &keys;

    SceneObject& choose = Element(room, "ChooseABox", Anchor::Centre, {800, 110}, {0, -605});
    SceneObject& hint = Element(choose, "Hint", Anchor::Fill, {0, 0});
    widgets::Label(hint, "CHOOSE A CHEST", TextStyle::Heading);
    prize.chooseABox = &choose;

    // This button, the CHOOSE A CHEST hint and CONTINUE all sit at y = -605. Only the hint starts
    // on, and whoever shows one of the three has to hide the other two.
    Button& more = widgets::Button(room, "VideoAdButton",
                                   {.kind = ButtonKind::Ad,
                                    .text = "3 MORE KEYS",
                                    .anchor = Anchor::Centre,
                                    .size = {640, 180},
                                    .position = {0, -605}});
    more.onClick.Add(prize, [&prize] { prize.OnWatchAdForKeyPressed(); });
    more.Owner().SetActive(false);
    prize.videoAdButton = &more;
    // This button has a place of its own: it starts at -770 + 70 = -700, 5 below the ad button's
    // lower edge at -605 - 90 = -695, so the two can show together.
    Button& no = widgets::Button(room, "NoThanksButton",
                                 {.kind = ButtonKind::Decline,
                                  .text = "No, thanks",
                                  .anchor = Anchor::Centre,
                                  .size = {520, 140},
                                  .position = {0, -770}});
    no.onClick.Add(prize, [&prize] { prize.OnNoThanksClicked(); });
    no.Owner().SetActive(false);
    prize.noThanks = &no;
    Button& next = widgets::Button(room, "ContinueButton",
                                   {.kind = ButtonKind::Go,
                                    .text = "CONTINUE",
                                    .anchor = Anchor::Centre,
                                    .size = {600, 180},
                                    .position = {0, -605}});
    next.onClick.Add(prize, [&prize] { prize.OnContinueClicked(); });
    next.Owner().SetActive(false);
    prize.continueButton = &next;

    // The claim panel is built last, so that it lies over the chests, keys and buttons of the
    // room.
    prize.chestPrizeClaimPanelControl = &BuildPrizeClaim(room, cars);
    return prize;
}

}  // namespace

SceneObject& BuildChestPanel(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash,
                             std::shared_ptr<const CarInfo> cars) {
    SceneObject& chest = Element(parent, "ChestPanel", Anchor::Fill, {0, 0});
    SceneObject& room = Element(chest, "ChestRoom", Anchor::Fill, {0, 0});
    BuildRoom(room, cash, cars);
    room.SetActive(false);
    // This call adds children to the chest after the room, so the room's last place can be worked
    // out only once it has returned.
    BuildKeyBox(chest, room);
    // The room lies over the key box, which leaves a moment after the room has come.
    room.SetSiblingIndex(chest.ChildCount() - 1);
    chest.SetActive(false);
    return chest;
}

}  // namespace HomeScreens
