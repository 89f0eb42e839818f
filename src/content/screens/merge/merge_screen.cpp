#include "content/screens/merge/merge_screen.h"

#include <array>
#include <string>
#include <tuple>

#include "collection/merge/merge_data.h"
#include "collection/merge/type_rarity.h"
#include "content/screens/merge/ad_locked_cell_view.h"
#include "content/screens/merge/equip_zone.h"
#include "content/screens/merge/income_view.h"
#include "content/screens/merge/inventory_cell_view.h"
#include "content/screens/merge/merge_cell_view.h"
#include "content/screens/merge/merge_hint_controller.h"
#include "content/screens/merge/merge_item_view.h"
#include "content/screens/merge/merge_window.h"
#include "content/screens/merge/sale_zone_item.h"
#include "content/screens/tutorial/tutorial_layer.h"
#include "content/sounds/game_sounds.h"
#include "content/widgets/counter_pill.h"
#include "content/widgets/icons.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/top_bar.h"
#include "content/widgets/widget_palette.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/level/cash_display.h"
#include "services/audio/audio_track.h"
#include "services/configs/config_provider.h"

namespace MergeScreens {

using namespace GameUI::Merge;
using Data::Items::TypeRarity;
using widgets::Anchor;
using widgets::ButtonKind;
using widgets::Element;
using widgets::Image;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace {

constexpr Color Backdrop = Color::Hex(0x6a5fd8);
constexpr Color BoardColor = Color::Hex(0x4b41b0);
constexpr Color CellBack = Color::Hex(0xf4f1ff);
constexpr Color CellLifted = Color::Hex(0xfff1b8);
constexpr Color EmptyRing = Color::Hex(0xffffff, 0.35f);
constexpr Color AdRing = palette::Ad;
constexpr Color MergeGlow = Color::Hex(0x7cf07a);
constexpr Color SaleWait = Color::Hex(0xf0544f, 0.75f);
constexpr Color SaleActive = Color::Hex(0xf0544f);
constexpr Color LockShade = Color::Hex(0x1f2a3a, 0.72f);

/// The field's room on the canvas: the cells shrink to fit a larger field.
constexpr Vec2 BoardRoom{880, 960};
constexpr float BoardPadding = 20;
constexpr float EquipCell = 170;
constexpr float CellGap = 10;
/// The rarity frame round a cell.
constexpr float RingWidth = 11;
/// The middle of the buy button and of the sale zone stands this high over the bottom, clear of a banner.
constexpr float ActionHeight = 215;

/// The frame colour of each rarity, from a quiet green up to a loud pink.
std::vector<RareSpriteData> RarityFrames() {
    return {{TypeRarity::None, {.color = EmptyRing}},
            {TypeRarity::Common, {.color = Color::Hex(0x4cc94a)}},
            {TypeRarity::Rare, {.color = Color::Hex(0x2f8ff0)}},
            {TypeRarity::Epic, {.color = Color::Hex(0xa24cf0)}},
            {TypeRarity::Legendary, {.color = Color::Hex(0xffa000)}},
            {TypeRarity::Unique, {.color = Color::Hex(0xff3d7f)}}};
}

/// Ads a locked field cell needs, by its place among the locked cells: each costs one more than the one before.
int AdsToOpen(int lockedBefore) {
    return lockedBefore + 1;
}

/// The bill in front of a price.
void Bill(SceneObject& price, Vec2 size, Vec2 offset) {
    SceneObject& bill = Element(price, "Bill", Anchor::Left, size, offset);
    Image(bill, Colors::White).texture = widgets::Icons::Bill();
    bill.Get<UiImage>()->preserveAspect = true;
}

/// The picture of an item, which the finger lifts; `withLevel` gives it its own level badge.
MergeItemView& ItemView(SceneObject& cell, CellView& view, float size, bool withLevel) {
    SceneObject& object = Element(cell, "Item", Anchor::Centre, {size, size * 0.75f});
    auto& item = object.Add<MergeItemView>();
    item.currentCellView = &view;
    item.levelShortLocalizeKey = "Lv";
    // The picture takes the finger, so the drag starts on it.
    auto& icon = Image(object, Colors::White, 0, true);
    icon.preserveAspect = true;
    item.icon = &icon;
    if (withLevel) {
        SceneObject& badge = Element(object, "Level", Anchor::BottomLeft, {size * 0.5f, size * 0.24f}, {-6, -14});
        Image(badge, palette::Pill, size * 0.12f);
        item.levelText = &widgets::Label(badge, "", TextStyle::Small);
    }
    view.itemView = &item;
    object.SetActive(false);
    return item;
}

/// The board's sounds, from the game's own clips: made once, shared by every window and by the board's rules.
struct BoardSounds {
    Game::Audio::DefaultAudioTrack buy, merge, sell, move, equip;
};

BoardSounds& Sounds() {
    static BoardSounds sounds = [] {
        const ::Sounds::GameSounds& clips = ::Sounds::Game();
        BoardSounds made;
        for (auto [track, clip, name] : {std::tuple{&made.buy, clips.button, "MergeBuy"},
                                         {&made.merge, clips.carUnlock, "MergeItems"},
                                         {&made.sell, clips.fare, "MergeSell"},
                                         {&made.move, clips.panel, "MergeMove"},
                                         {&made.equip, clips.carSelection, "MergeEquip"}}) {
            track->clip = clip;
            track->group = Game::Audio::AudioTrackGroup::UI;
            track->AssetName = name;
        }
        return made;
    }();
    return sounds;
}

MergeCellView& FieldCell(SceneObject& board, int index, Vec2 place, float size) {
    SceneObject& cell = Element(board, "Cell" + std::to_string(index), Anchor::TopLeft, {size, size}, place);
    auto& view = cell.Add<MergeCellView>();
    TutorialScreens::Tag(cell, TutorialScreens::Tags::MergeCell);
    view.moveItemSound = &Sounds().move;
    const float radius = size * 0.16f;
    view.panelOutline = &Image(cell, EmptyRing, radius);
    SceneObject& back = Element(cell, "Back", Anchor::Fill, {0, 0}, {RingWidth, RingWidth});
    view.panelBack = &Image(back, CellBack, radius - RingWidth, true);
    view.defaultColor = CellBack;
    view.selectColor = Colors::White;
    view.selectSprite = {.color = CellLifted};
    view.targetMergeSprite = {.color = MergeGlow};
    view.defaultCellBackgroundSprite = {.color = EmptyRing};
    view.noAdsUnlockCellBackgroundSprite = {.color = AdRing};
    view.rareSpriteDatas = RarityFrames();
    ItemView(cell, view, size - 30, true);
    return view;
}

/// The cover of a cell that ads open: a shade that takes the tap, the ad sign that shakes, and the ads watched so far.
void AdLock(MergeCellView& cell, float size, int needed) {
    SceneObject& cover = Element(cell.Owner(), "AdLock", Anchor::Fill, {0, 0}, {8, 8});
    Image(cover, LockShade, size * 0.16f - 6);
    auto& lock = cover.Add<AdLockedCellView>();
    lock.cellView = &cell;
    lock.needShowRewardCount = needed;
    lock.progressUnlockTextPattern = "{0}/{1}";
    lock.adIconTweenRotateVectors = {{0, 0, 12}, {0, 0, -12}, {0, 0, 8}, {0, 0, -8}, {0, 0, 0}};
    // The whole cover is the button; what it shows is drawn over it.
    lock.adsButton = &widgets::Button(
        cover, "AdUnlockButton", {.kind = ButtonKind::Decline, .text = "", .anchor = Anchor::Fill, .size = {0, 0}});
    SceneObject& sign = Element(cover, "AdIcon", Anchor::Top, {size * 0.5f, size * 0.5f}, {0, -size * 0.1f});
    Image(sign, palette::Ad, size * 0.25f).shadowColor = palette::Shadow;
    widgets::Label(sign, "<sprite name=\"play\">", TextStyle::Heading);
    lock.noAdsRect = &sign;
    SceneObject& count = Element(cover, "AdCount", Anchor::Bottom, {size - 30, size * 0.3f}, {0, size * 0.06f});
    lock.countedText = &widgets::Label(count, "0/" + std::to_string(needed), TextStyle::Body);
}

InventoryCellView& EquipCellView(SceneObject& row, int index, Vec2 place) {
    SceneObject& cell = Element(row, "Slot" + std::to_string(index), Anchor::Left, {EquipCell, EquipCell}, place);
    auto& view = cell.Add<InventoryCellView>();
    view.powerUpSound = &Sounds().equip;
    const float radius = EquipCell * 0.18f;
    // A glow that grows out from behind the cell as a car is put on.
    SceneObject& burst = Element(cell, "EquipBurst", Anchor::Centre, {EquipCell + 30, EquipCell + 30});
    Image(burst, Color::Hex(0xfff7a8, 0.8f), (EquipCell + 30) * 0.22f);
    burst.SetActive(false);
    view.equipFX = &burst;
    auto& frame = Image(cell, EmptyRing, radius);
    view.cellImage = &frame;
    view.rareSpriteDatas = RarityFrames();
    SceneObject& back = Element(cell, "Back", Anchor::Fill, {0, 0}, {RingWidth, RingWidth});
    view.panelBack = &Image(back, CellBack, radius - RingWidth, true);
    view.defaultColor = CellBack;
    view.selectColor = Colors::White;
    view.targetMergeSprite = {.color = MergeGlow};
    SceneObject& mark = Element(cell, "Empty", Anchor::Fill, {0, 0}, {20, 20});
    widgets::Label(mark, "+", TextStyle::Title, {.color = palette::Decline, .outline = false});
    view.defaultIcon = &mark;
    ItemView(cell, view, EquipCell - 24, false);
    SceneObject& level = Element(cell, "Level", Anchor::Bottom, {EquipCell - 30, 44}, {0, -22});
    view.levelText = &widgets::Label(level, "", TextStyle::Small);
    view.levelShortLocalizeKey = "Lv";
    return view;
}

SaleZoneItem& SaleZone(SceneObject& window) {
    // The zone shows only during a drag; the area around it stays, so that a tutorial can keep drops off it.
    SceneObject& area = Element(window, "SaleArea", Anchor::Bottom, {900, 210}, {0, ActionHeight - 105});
    area.Add<CanvasGroup>();
    TutorialScreens::Tag(area, TutorialScreens::Tags::MergeSaleZone);
    SceneObject& zone = Element(area, "SaleZone", Anchor::Fill, {0, 0});
    auto& sale = zone.Add<SaleZoneItem>();
    auto& image = Image(zone, SaleWait, 60);
    image.shadowColor = palette::Shadow;
    sale.saleZoneImage = &image;
    sale.waitItemSaleZone = {.color = SaleWait};
    sale.activeSaleZone = {.color = SaleActive};
    SceneObject& caption = Element(zone, "Caption", Anchor::Left, {460, 120}, {40, 0});
    widgets::Label(caption, "DROP TO SELL", TextStyle::Heading);
    SceneObject& price = Element(zone, "SalePrice", Anchor::Right, {300, 120}, {-40, 0});
    Bill(price, {110, 70}, {0, 0});
    SceneObject& amount = Element(price, "Amount", Anchor::Right, {180, 110});
    sale.salePriceText = &widgets::Label(amount, "0", TextStyle::Heading);
    zone.SetActive(false);
    return sale;
}

}  // namespace

MergeWindow* BuildMergeWindow(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash) {
    auto* configs = Engine::Services().TryResolve<Velmora::Configs::IConfigProvider>();
    Data::Merge::MergeData* board = configs ? configs->TryGet<Data::Merge::MergeData>() : nullptr;
    if (!board || board->SizeField().x <= 0 || board->SizeField().y <= 0) return nullptr;
    // The shipped board names no sounds of its own; it takes the game's.
    BoardSounds& sounds = Sounds();
    if (!board->buyItemSoundData) board->buyItemSoundData = &sounds.buy;
    if (!board->mergeItemSoundData) board->mergeItemSoundData = &sounds.merge;
    if (!board->sellItemSoundData) board->sellItemSoundData = &sounds.sell;
    widgets::Icons::Register();

    SceneObject& screen = Element(parent, "MergeScreen", Anchor::Fill, {0, 0});
    SceneObject& root = Element(screen, "MergeWindow", Anchor::Fill, {0, 0});
    // The backdrop takes every touch, so nothing reaches the level under it.
    Image(root, Backdrop, 0, true);
    auto& window = root.Add<MergeWindow>();

    widgets::TopBar bar = widgets::ScreenTopBar(root, "Merge", "MERGE", cash);
    bar.back->onClick.Add(window, [&window] { window.Close(); });
    TutorialScreens::Tag(bar.back->Owner(), TutorialScreens::Tags::MergeBack);
    // The tutorial holds the way back while it shows the first merge.
    bar.back->Owner().Add<CanvasGroup>();

    // What the owned cars add to every fare.
    SceneObject& income = widgets::Panel(root, "Income",
                                         {.anchor = Anchor::Top,
                                          .size = {560, 96},
                                          .position = {0, -200},
                                          .color = palette::Pill,
                                          .cornerRadius = 48,
                                          .shadow = false});
    SceneObject& incomeCaption = Element(income, "Caption", Anchor::Left, {330, 80}, {30, 0});
    widgets::Label(incomeCaption, "FARE BONUS", TextStyle::Body);
    SceneObject& incomeCount = Element(income, "IncomeCount", Anchor::Right, {170, 80}, {-30, 0});
    income.Add<IncomeView>().incomeCount =
        &widgets::Label(incomeCount, "0%", TextStyle::Heading, {.color = Color::Hex(0x9dff8a)});

    // The equipment row: equipped cars raise the fares. Dropping a car anywhere on it equips it.
    const int equipCount = board->SizeInventory();
    const float rowWidth = float(equipCount) * (EquipCell + 24) + 300;
    // The row and the field stand together in the middle, which a taller screen gives more room around.
    SceneObject& middle = Element(root, "Middle", Anchor::Centre, {1080, 1240}, {0, 30});
    SceneObject& equip =
        widgets::Panel(middle, "EquipZone", {.anchor = Anchor::Top, .size = {rowWidth, 220}, .color = BoardColor});
    equip.Get<UiImage>()->raycastTarget = true;
    equip.Add<EquipZone>().mergeWindow = &window;
    // A tutorial that shows a merge keeps the cars off this row meanwhile.
    equip.Add<CanvasGroup>();
    TutorialScreens::Tag(equip, TutorialScreens::Tags::MergeEquipZone);
    SceneObject& equipCaption = Element(equip, "Caption", Anchor::Left, {250, 150}, {24, 0});
    widgets::Label(equipCaption, "EQUIPPED\nCARS", TextStyle::Body);
    for (int k = 0; k < equipCount; k++)
        window.inventoryCells.push_back(&EquipCellView(equip, k, {284 + float(k) * (EquipCell + 24), 0}));

    // The field: cell i stands in column i / rows, row i % rows.
    const int columns = board->SizeField().x, rows = board->SizeField().y;
    const float cell = std::min(BoardRoom.x / float(columns), BoardRoom.y / float(rows));
    const Vec2 boardSize{float(columns) * cell + 2 * BoardPadding, float(rows) * cell + 2 * BoardPadding};
    SceneObject& field =
        widgets::Panel(middle, "Board", {.anchor = Anchor::Bottom, .size = boardSize, .color = BoardColor});
    int lockedSoFar = 0;
    for (int i = 0; i < columns * rows; i++) {
        const int column = i / rows, row = i % rows;
        const Vec2 place{BoardPadding + float(column) * cell + CellGap / 2,
                         -BoardPadding - float(row) * cell - CellGap / 2};
        MergeCellView& view = FieldCell(field, i, place, cell - CellGap);
        window.slots.push_back(&view);
        bool adLocked = board->DefaultCellData().LockedType() == Data::Merge::LockedType::AdLocked;
        for (const Data::Merge::CellData& data : board->UniqueUnlockCells())
            if (data.Index() == i) {
                adLocked = data.LockedType() == Data::Merge::LockedType::AdLocked;
                break;
            }
        if (adLocked) AdLock(view, cell - CellGap, AdsToOpen(lockedSoFar++));
    }

    // Buying: the price on the green button; with too little cash a free car for an ad takes its place.
    ::Button& buy = widgets::Button(root, "MergeBuyButton",
                                    {.kind = ButtonKind::Go, .text = "", .anchor = Anchor::Bottom, .size = {600, 200}});
    buy.Owner().Get<RectTransform>()->SetAnchoredPosition({0, ActionHeight});
    SceneObject& buyFace = buy.face ? buy.face->Owner() : buy.Owner();
    window.btnBuy = &buy;
    window.btnBuyImage = buyFace.Get<UiImage>();
    window.btnBuyActiveSprite = {.color = palette::Go};
    window.btnBuyNotActiveSprite = {.color = palette::Decline};
    SceneObject& buyCaption = Element(buyFace, "Caption", Anchor::Left, {250, 120}, {30, 0});
    widgets::Label(buyCaption, "BUY CAR", TextStyle::ButtonText);
    SceneObject& priceBack = Element(buyFace, "PriceBack", Anchor::Right, {280, 120}, {-24, 0});
    window.btnBuyPriceBg = &Image(priceBack, palette::BillDark, 60);
    window.btnBuyPriceBgActiveSprite = {.color = palette::BillDark};
    window.btnBuyPriceBgNotActiveSprite = {.color = Color::Hex(0x6b7380)};
    Bill(priceBack, {90, 56}, {18, 0});
    SceneObject& price = Element(priceBack, "Price", Anchor::Right, {170, 100}, {-14, 0});
    window.priceText = &widgets::Label(price, "0", TextStyle::ButtonText);
    window.btnBuyPriceTextActiveColor = palette::TextWhite;
    window.btnBuyPriceTextNotActiveColor = Color::Hex(0xdfe3e8);

    ::Button& ad =
        widgets::Button(root, "MergeFreeCarButton",
                        {.kind = ButtonKind::Ad, .text = "FREE CAR", .anchor = Anchor::Bottom, .size = {600, 200}});
    ad.Owner().Get<RectTransform>()->SetAnchoredPosition({0, ActionHeight});
    ad.Owner().SetActive(false);
    window.noAdsButton = &ad;

    window.saleZone = &SaleZone(root);
    ::Button& sell = widgets::Button(window.saleZone->Owner(), "SellButton",
                                     {.kind = ButtonKind::Decline, .text = "", .anchor = Anchor::Fill, .size = {0, 0}});
    sell.interactable = false;
    window.sellButton = &sell;
    sell.Owner().SetActive(false);

    auto& hints = root.Add<MergeHintController>();
    hints.mergeWindow = &window;
    hints.hintEnabled = true;
    window.hintController = &hints;

    screen.SetActive(false);
    return &window;
}

}  // namespace MergeScreens
