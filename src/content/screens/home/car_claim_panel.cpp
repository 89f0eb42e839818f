/*
 * Builds the won-car overlay as a tree of UI objects and hands the ones that change later to a
 * single control component on the root. Presses run from the buttons' handlers into that control,
 * which also holds the result screen's control and the car data. The car is a 3D model on a stage
 * of its own, shown in the card through a model view. The tree is switched off before it is
 * returned, so nothing shows until it is activated.
 */
#include "content/screens/home/car_claim_panel.h"

#include "content/screens/home/model_stage.h"
#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "flow/home/percentage_car_claim_panel_control.h"
#include "flow/level/game_over_canvas_control.h"

namespace HomeScreens {

using widgets::Anchor;
using widgets::ButtonKind;
using widgets::TextStyle;
namespace palette = widgets::palette;

namespace {

constexpr Color Dim = Color::Hex(0x101828, 0.7f);
constexpr Color ShineGold = Color::Hex(0xffe17a, 0.35f);

using widgets::Element;

}  // namespace

PercentageCarClaimPanelControl& BuildCarClaimPanel(SceneObject& parent, GameOverCanvasControl& result,
                                                   std::shared_ptr<const CarInfo> cars) {
    SceneObject& root = Element(parent, "CarClaimPanel", Anchor::Fill, {0, 0});
    auto& dim = root.Add<UiImage>();
    dim.color = Dim;
    auto& panel = root.Add<PercentageCarClaimPanelControl>();
    panel.carInfo = std::move(cars);
    panel.gameOverCanvasControl = &result;

    SceneObject& view = Element(root, "View", Anchor::Fill, {0, 0});
    panel.view = &view;
    // The wait view hangs on the root beside the main view, so that it can show while that view is
    // off.
    SceneObject& wait = Element(root, "WaitView", Anchor::Centre, {800, 200});
    widgets::Label(wait, "...", TextStyle::Title);
    wait.SetActive(false);
    panel.waitView = &wait;

    SceneObject& card = widgets::Panel(view, "DisplayPanel", {.size = {940, 1040}, .position = {0, 150}});
    panel.DisplayPanel = &card;
    SceneObject& title = Element(card, "NewCarText", Anchor::Top, {860, 150}, {0, -40});
    widgets::Label(title, "NEW CAR!", TextStyle::Title, {.color = palette::Ad, .outline = false});
    panel.newCarText = &title;
    // Both headings have the same place and size, so one has to go off when the other comes on.
    SceneObject& congrats = Element(card, "CongratsText", Anchor::Top, {860, 150}, {0, -40});
    widgets::Label(congrats, "IT'S YOURS!", TextStyle::Title, {.color = palette::Go, .outline = false});
    congrats.SetActive(false);
    panel.congratsText = &congrats;

    // The stand, far from the road, with the camera that draws it into the card.
    ModelStage stage = BuildModelStage(parent, "Car claim stage", {5000, 0, 0}, {0, 3.4f, 9.6f}, 30);
    // The holder is built empty and goes to both the control and the model view, so a car must be
    // put under it to appear in the card.
    SceneObject& holder = stage.spot->AddChild("CharHolder");
    holder.SetLocalPosition({0, -0.9f, 0});
    panel.charHolder = &holder;
    SceneObject& stand = Element(card, "Stand", Anchor::Centre, {800, 620}, {0, 20});
    Shine(stand, "Shine", {760, 760}, ShineGold, 20);
    ModelView(stand, "CarModel", Anchor::Fill, {0, 0}, {}, holder, stage);

    // The buttons hang under the card, so that they stay with it in a taller window.
    SceneObject& getIt = Element(view, "GetIt", Anchor::Centre, {620, 190}, {0, -535});
    panel.GetItButton = &getIt.Add<Button>();
    Button& reward =
        widgets::Button(getIt, "GetItButton", {.kind = ButtonKind::Ad, .text = "GET IT", .size = {620, 190}});
    Button& free =
        widgets::Button(getIt, "GetItFreeButton", {.kind = ButtonKind::Go, .text = "GET IT", .size = {620, 190}});
    // The handler passes nothing about the face that was pressed, so the control has to know by
    // itself which one was up.
    for (Button* face : {&reward, &free}) face->onClick.Add(panel, [&panel] { panel.OnGetItButtonPressed(); });
    panel._rewardGetIt = &reward.Owner();
    panel._freeGetIt = &free.Owner();

    // Both buttons are measured from the centre: GET IT ends at -535 - 95 = -630 and this one
    // starts at -740 + 70 = -670, a gap of 40.
    Button& lose = widgets::Button(view, "LooseItButton",
                                   {.kind = ButtonKind::Decline,
                                    .text = "LOSE IT",
                                    .anchor = Anchor::Centre,
                                    .size = {520, 140},
                                    .position = {0, -740}});
    lose.onClick.Add(panel, [&panel] { panel.OnLooseItuttonPressed(); });
    panel.LooseItButton = &lose;

    Button& next = widgets::Button(view, "ContinueButton",
                                   {.kind = ButtonKind::Go,
                                    .text = "CONTINUE",
                                    .anchor = Anchor::Centre,
                                    .size = {620, 190},
                                    .position = {0, -535}});
    next.onClick.Add(panel, [&panel] { panel.OnContinueButtonPressed(); });
    next.Owner().SetActive(false);
    panel.ContinueButton = &next;

    // CONTINUE has the same place and size as the GET IT holder, so the holder has to vanish
    // before it shows. Listing the holder takes both of its faces away at once.
    panel.vanishObjcts = {&getIt, &lose.Owner()};
    root.SetActive(false);
    return panel;
}

}  // namespace HomeScreens
