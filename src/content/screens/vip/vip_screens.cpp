/*
 * Builds the two VIP screens, the welcome and the daily gift, along with the 3D showcase that the
 * welcome displays. BuildVipCanvas creates the VipCanvasControl first, and each panel builder then
 * stores pointers to what it made in that control. The showcase stands in the world on a stage of
 * its own and reaches the card through a model view. Both panels and the showcase are left
 * inactive, and the button clicks lead back to the controls.
 */
#include "content/screens/vip/vip_screens.h"

#include <string>

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/screens/home/model_stage.h"
#include "content/widgets/counter_pill.h"
#include "content/widgets/icons.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "features/vip/vip_canvas_control.h"
#include "features/vip/vip_car_holder_control.h"
#include "features/vip/vip_gift_panel_control.h"
#include "features/vip/vip_police_car_control.h"
#include "flow/home/car_turntable.h"
#include "flow/level/cash_display.h"
#include "gameplay/car/car_info.h"

namespace VipScreens {

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::Element;
using widgets::Image;
using widgets::TextStyle;
namespace palette = widgets::palette;
using namespace Velmora::Vip;

namespace {

constexpr Color Dim = Color::Hex(0x101828, 0.72f);
constexpr Color Gold = Color::Hex(0xf2b632);
constexpr Color GoldDark = Color::Hex(0xb7791f);
constexpr Color ShineGold = Color::Hex(0xffe17a, 0.4f);
constexpr Color PoliceNavy = Color::Hex(0x1d3461);
constexpr Color PoliceWhite = Color::Hex(0xf4f3ee);

/// The showcase stands in a corner of its own, far from the road and from the other screens' stages.
constexpr Vec3 StageAt{5800, 0, 0};

/// The gold band across the top edge of a VIP card, with its name.
void Ribbon(SceneObject& card, std::string text) {
    // The positive y lifts the band past the card's top edge. The radius of 75 is half its height,
    // so its ends are round.
    SceneObject& ribbon = Element(card, "Ribbon", Anchor::Top, {700, 150}, {0, 60});
    Image(ribbon, Gold, 75).shadowColor = palette::Shadow;
    widgets::Label(ribbon, std::move(text), TextStyle::Title, {.outlineColor = GoldDark});
}

/// One lamp of the siren bar: a glowing box that the siren switches on and off over its dark lens.
SceneObject& Lamp(SceneObject& bar, const char* name, Color color, float x) {
    // One lens mesh under one key serves all three lamps, since the dark lens looks the same in
    // each.
    SharedMesh lens = kit::MeshCache::Get("vip siren lens", [] {
        return MeshKit::Box({0.34f, 0.14f, 0.3f}, Color::Hex(0x3a3f4a), 0.04f);
    });
    bar.AddChild(std::string(name) + " lens", {x, 0, 0}).Add<MeshRenderer>(lens, kit::materials::Plain());
    // The key includes the lamp's name because each has its own colour; two colours under one name
    // would share a key. The lit box is larger than the lens in every direction, so it hides the
    // lens completely while it is on.
    SharedMesh lit = kit::MeshCache::Get(std::string("vip siren ") + name, [color] {
        return MeshKit::Box({0.36f, 0.17f, 0.32f}, color, 0.05f);
    });
    SceneObject& lamp = bar.AddChild(name, {x, 0.01f, 0});
    lamp.Add<MeshRenderer>(lit, kit::materials::Glow());
    // Unlit until the siren switches it on; the lens is a separate object and stays visible.
    lamp.SetActive(false);
    return lamp;
}

/// A navy saloon with white flanks and a bar of three lamps on its roof, red, white and blue.
SceneObject& PoliceEscort(SceneObject& stage) {
    SceneObject& car = stage.AddChild("VIPPoliceCar");
    kit::CarShape shape = kit::Cars::Saloon(PoliceNavy);
    shape.name = "vip police saloon";
    kit::CarModel model = kit::BuildCar(car, "Model", shape);
    SharedMesh door = kit::MeshCache::Get("vip police door", [] {
        return MeshKit::Box({0.03f, 0.4f, 2.0f}, PoliceWhite, 0.01f);
    });
    // Places the middle of a panel 0.03 thick just outside the body: it reaches 0.003 into the
    // side and stands out 0.027, so there is neither a gap nor two surfaces in the same plane.
    const float side = shape.width / 2 + 0.012f;
    for (float x : {-side, side})
        model.body->AddChild("Door", {x, (shape.sillHeight + shape.beltHeight) / 2 + 0.04f, -0.15f})
            .Add<MeshRenderer>(door, kit::materials::Plain());
    // Centred between the roof's rear and front. The lenses are 0.14 high, so at 0.08 above the
    // roof their undersides clear it by 0.01.
    SceneObject& bar =
        model.body->AddChild("Siren", {0, shape.roofHeight + 0.08f, (shape.roofRear + shape.roofFront) / 2});
    auto& siren = car.Add<VIPPoliceCarControl>();
    // The lamps stand 0.38 apart and a lit one is 0.36 wide, which leaves 0.02 between neighbours.
    siren.LightLeft = &Lamp(bar, "LightLeft", Color::Hex(0xff4a3d), -0.38f);
    siren.LightMiddle = &Lamp(bar, "LightMiddle", Color::Hex(0xfffbe8), 0);
    siren.LrightRight = &Lamp(bar, "LightRight", Color::Hex(0x4d8dff), 0.38f);
    return car;
}

/// The welcome of a new VIP: what the perks are, over the showcase.
void BuildActivatePanel(SceneObject& root, VipCanvasControl& canvas, const std::shared_ptr<const CarInfo>& cars) {
    SceneObject& panel = Element(root, "VIPActivatePanel", Anchor::Fill, {0, 0});
    Image(panel, Dim, 0, true);
    canvas.VIPActivatePanel = &panel;

    SceneObject& card = widgets::Panel(panel, "VIPActivateCard", {.size = {940, 1240}, .position = {0, 110}});
    canvas.activateCard = &card;
    Ribbon(card, "VIP");
    SceneObject& title = Element(card, "Title", Anchor::Top, {860, 130}, {0, -110});
    widgets::Label(title, "WELCOME, VIP!", TextStyle::Title, {.color = GoldDark, .outline = false});

    // The showcase: a VIP car turning on its stand, its police escort behind it.
    HomeScreens::ModelStage stage =
        HomeScreens::BuildModelStage(root, "VIP showcase stage", StageAt, {0, 3.6f, 11.5f}, 30);
    // Hangs from the stage and not from the panel, so hiding the panel does not hide it. That is
    // why it is switched off separately below and given to the canvas as its own pointer.
    SceneObject& show = stage.spot->AddChild("VIPShowcase");
    SceneObject& holder = show.AddChild("VIPCarHolder", {1.2f, -1.1f, 0.6f});
    auto& stand = holder.Add<VIPCarHolderControl>();
    // Takes the first VIP car of the list. With no car info, or an empty list, the stand's model
    // is left as it was.
    if (cars && !cars->VipUnlockCar.empty()) stand.model = cars->VipUnlockCar.front().carPartControl;
    SceneObject& escort = PoliceEscort(show);
    escort.SetLocalPosition({-3.4f, -1.1f, -3.2f});
    escort.SetLocalEulerAngles({0, 28, 0});
    // Comes after the stand and the escort have been attached, so that the call reaches both of
    // them.
    show.SetLayerWithChildren(CarTurntable::ModelLayer);
    show.SetActive(false);
    canvas.showcase = &show;

    SceneObject& view = Element(card, "Showcase", Anchor::Top, {860, 520}, {0, -250});
    Image(view, palette::PanelSky, 44);
    // Built from back to front: the sky colour, the shine, then the model.
    HomeScreens::Shine(view, "Shine", {600, 600}, ShineGold, 20);
    HomeScreens::ModelView(view, "VIPShowcaseModel", Anchor::Fill, {0, 0}, {}, show, stage);

    SceneObject& perks = Element(card, "Perks", Anchor::Bottom, {820, 380}, {0, 60});
    // The daily sum is written out in this text, while the gift panel prints
    // VIPGiftPanelControl::GiftCash, so the two have to be kept in step by hand.
    const char* lines[] = {"No more ads", "3 VIP cars in the garage", "<sprite name=\"bill\"> 250 every day"};
    for (int i = 0; i < 3; i++) {
        SceneObject& line = Element(perks, "Perk" + std::to_string(i), Anchor::Top, {820, 110}, {0, -125.f * float(i)});
        Image(line, palette::PanelCream, 55);
        widgets::Label(line, lines[i], TextStyle::Heading, {.color = palette::TextDark, .outline = false});
    }

    Button& go = widgets::Button(panel, "VIPContinueButton",
                                 {.kind = ButtonKind::Go, .text = "GREAT!", .size = {560, 180}, .position = {0, -650}});
    // The capture refers to the component itself and not to a local of this function, so it is
    // still valid when the click comes.
    go.onClick.Add(canvas, [&canvas] { canvas.CloseActivatePanel(); });
    canvas.activateContinueButton = &go;
    panel.SetActive(false);
}

/// The daily gift: a heap of cash under a turning shine, and the button that takes it.
void BuildGiftPanel(SceneObject& root, VipCanvasControl& canvas, const Velmora::Currency::CurrencyConfig* cash) {
    SceneObject& panel = Element(root, "VIPGiftPanel", Anchor::Fill, {0, 0});
    // Uses Dim's colour but takes the alpha from the gift control's constant, in place of Dim's
    // own 0.72.
    Image(panel, Dim.WithAlpha(VIPGiftPanelControl::ImageAlpha), 0, true);
    auto& gift = panel.Add<VIPGiftPanelControl>();
    // The caller's pointer is passed on, here and to the cash display, without a copy being made,
    // so the config has to live as long as the canvas.
    gift.cashCurrency = cash;
    gift.CoinTemplate = widgets::FlyingBill();
    canvas.VIPGiftPanel = &gift;

    // Exactly over the level's own counter, which the dimmer covers.
    widgets::Counter counter = widgets::CashCounter(panel, "VIPGiftCash");
    auto& display = counter.pill->Add<CashDisplay>();
    display.currencyConfig = cash;
    display.CashDisplaytext = counter.count;
    // The gift control gets the display as well as the icon, so it can work with the count that
    // the player sees on this panel.
    gift.cashDisplay = &display;
    gift.cashImage = counter.icon;

    SceneObject& card = widgets::Panel(panel, "VIPGiftCard", {.size = {900, 1000}, .position = {0, 40}});
    gift.Panel = &card;
    Ribbon(card, "VIP GIFT");
    SceneObject& note = Element(card, "Note", Anchor::Top, {800, 110}, {0, -120});
    widgets::Label(note, "Your daily reward is here!", TextStyle::Body, {.color = palette::TextDark, .outline = false});

    SceneObject& prize = Element(card, "Prize", Anchor::Centre, {620, 420}, {0, 70});
    gift.CashShine = &HomeScreens::Shine(prize, "CashShine", {640, 640}, ShineGold, 20);
    // Two bills side by side and a third in the middle, 80 higher. At 300 wide and 180 apart the
    // lower two overlap by 120, which makes them read as a heap.
    for (Vec2 at : {Vec2(-90, -40), Vec2(90, -40), Vec2(0, 40)}) {
        SceneObject& bill = Element(prize, "Bill", Anchor::Centre, {300, 188}, at);
        auto& image = bill.Add<UiImage>();
        image.texture = widgets::Icons::Bill();
        image.preserveAspect = true;
        // The bills are only a picture and take no touches.
        image.raycastTarget = false;
    }
    SceneObject& amount = Element(card, "Amount", Anchor::Bottom, {600, 150}, {0, 235});
    widgets::Label(amount, std::to_string(VIPGiftPanelControl::GiftCash), TextStyle::Title,
                   {.color = palette::BillDark});

    Button& collect = widgets::Button(
        card, "VIPCollectButton",
        {.kind = ButtonKind::Go, .text = "COLLECT", .anchor = Anchor::Bottom, .size = {560, 180}, .position = {0, 60}});
    collect.onClick.Add(gift, [&gift] { gift.OnCollectButtonPressed(); });
    gift.CollectButton = &collect;
    panel.SetActive(false);
}

}  // namespace

VipCanvasControl& BuildVipCanvas(SceneObject& parent, const Velmora::Currency::CurrencyConfig* cash,
                                 const std::shared_ptr<const CarInfo>& cars) {
    // Done before the panels are built, because they use the icons, both as a texture and inside a
    // line of text.
    widgets::Icons::Register();
    SceneObject& root = Element(parent, "VipCanvas", Anchor::Fill, {0, 0});
    // Has to exist before the two builders run, since they write their pointers into it.
    auto& canvas = root.Add<VipCanvasControl>();
    BuildActivatePanel(root, canvas, cars);
    BuildGiftPanel(root, canvas, cash);
    return canvas;
}

}  // namespace VipScreens
