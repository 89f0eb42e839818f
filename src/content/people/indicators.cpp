/*
 * Builds a layer that fills the canvas and holds two pools of emoji indicators, one of plain round
 * bubbles and one of bubbles with an arrow. Each pool gets a template, and building from it makes
 * the bubble, fills it with hidden emoji labels and records them in the bubble's view. The manager
 * goes on the layer itself, beside neither pool but above both.
 */
#include "content/people/indicators.h"

#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/feedback/emoji_view.h"
#include "gameplay/feedback/indicator.h"
#include "gameplay/feedback/indicator_object_pool.h"
#include "gameplay/feedback/off_screen_indicator.h"

namespace people {
namespace {

constexpr int PoolSize = 4;
constexpr float Size = 150;

// Each emoji is a label of its own, switched off at once, so a new bubble is blank until one of
// them is activated. The labels are children of `parent`; the view's two lists refer to them.
void Emojis(SceneObject& parent, EmojiView& view) {
    constexpr const char* positive[] = {"\U0001F600", "\U0001F60E", "\U0001F929", "\U0001F44D"};
    constexpr const char* negative[] = {"\U0001F631", "\U0001F621", "\U0001F62C", "\U0001F92F"};
    for (const char* emoji : positive) {
        auto& label = widgets::Label(parent, emoji, widgets::TextStyle::Title, {.outline = false});
        label.Owner().SetActive(false);
        view._positiveEmojis.emplace_back(&label.Owner());
    }
    for (const char* emoji : negative) {
        auto& label = widgets::Label(parent, emoji, widgets::TextStyle::Title, {.outline = false});
        label.Owner().SetActive(false);
        view._negativeEmojis.emplace_back(&label.Owner());
    }
}

Template IndicatorTemplate(IndicatorType type) {
    // `type` is captured by value, since the builder can run after this function has returned.
    return Template(type == IndicatorType::Box ? "BoxIndicator" : "ArrowIndicator", [type](SceneObject& root) {
        widgets::Place(root, widgets::Anchor::Centre, {Size, Size});
        auto& indicator = root.Add<Indicator>();
        indicator.indicatorType = type;
        // A radius of half the side, 75 of 150, rounds the square into a full circle.
        SceneObject& bubble = widgets::Panel(root, "Bubble", {.size = {Size, Size}, .cornerRadius = Size / 2});
        if (type == IndicatorType::Arrow) {
            SceneObject& arrow = root.AddChild("Arrow");
            widgets::Place(arrow, widgets::Anchor::Centre, {46, 46});
            widgets::Panel(arrow, "Tip", {.size = {46, 46}, .color = widgets::palette::Ad, .cornerRadius = 8});
            // The arrow is added after the bubble, so it is moved to the front of the children to
            // come before it in sibling order.
            arrow.SetSiblingIndex(0);
            indicator._arrow = arrow;
        }
        auto& view = bubble.Add<EmojiView>();
        Emojis(bubble, view);
        indicator._emojiView = view;
    });
}

}  // namespace

OffScreenIndicator& Indicators(SceneObject& canvas) {
    SceneObject& layer = canvas.AddChild("Indicators");
    widgets::Place(layer, widgets::Anchor::Fill, {0, 0});
    SceneObject& boxes = layer.AddChild("BoxPool");
    widgets::Place(boxes, widgets::Anchor::Fill, {0, 0});
    auto& boxPool = boxes.Add<BoxObjectPool>();
    boxPool.pooledObject = IndicatorTemplate(IndicatorType::Box);
    boxPool.pooledAmount = PoolSize;
    boxPool.willGrow = true;
    SceneObject& arrows = layer.AddChild("ArrowPool");
    widgets::Place(arrows, widgets::Anchor::Fill, {0, 0});
    auto& arrowPool = arrows.Add<ArrowObjectPool>();
    arrowPool.pooledObject = IndicatorTemplate(IndicatorType::Arrow);
    arrowPool.pooledAmount = PoolSize;
    arrowPool.willGrow = true;
    // Added last, once both pools have their templates and sizes.
    return layer.Add<OffScreenIndicator>();
}

}  // namespace people
