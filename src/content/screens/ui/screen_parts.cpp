/*
 * Gives the popups a small set of building helpers on top of the widgets kit. The popups state an
 * anchor as a point and the place of an element's middle, while the kit wants a named anchor and
 * an offset to the edge; AnchorOf and EdgeOffset translate between the two. Text, panels and
 * buttons pass through that translation, while Element and the full-screen layers set their
 * RectTransform directly.
 */
#include "content/screens/ui/screen_parts.h"

#include "content/widgets/panel.h"
#include "content/widgets/placement.h"
#include "content/widgets/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace ScreensUi {

namespace {

// Turns an anchor point into the kit's name for it. The comparison is exact, which works because
// 0, 0.5 and 1 have exact float values. A point outside the nine named ones falls through to
// Centre, while EdgeOffset would still shift by the point given, so the element would land in the
// wrong place.
widgets::Anchor AnchorOf(Vec2 point) {
    if (point == Vec2(0.5f, 1)) return widgets::Anchor::Top;
    if (point == Vec2(0.5f, 0)) return widgets::Anchor::Bottom;
    if (point == Vec2(0, 0.5f)) return widgets::Anchor::Left;
    if (point == Vec2(1, 0.5f)) return widgets::Anchor::Right;
    if (point == Vec2(0, 1)) return widgets::Anchor::TopLeft;
    if (point == Vec2(1, 1)) return widgets::Anchor::TopRight;
    if (point == Vec2(0, 0)) return widgets::Anchor::BottomLeft;
    if (point == Vec2(1, 0)) return widgets::Anchor::BottomRight;
    return widgets::Anchor::Centre;
}

/// The kit places an element by its edge; the popups give the place of its middle.
Vec2 EdgeOffset(Vec2 anchor, Vec2 size, Vec2 middle) {
    // For a header 180 high at the top with its middle at −90, this gives −90 − (0.5 − 1) × 180 =
    // 0, an edge flush with the parent's top. At the centre the offset is the middle itself.
    return middle - (Vec2(0.5f) - anchor) * size;
}

Label& Type(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
            float fontSize, bool outlined) {
    Label& label = widgets::Label(parent, std::move(text), widgets::TextStyle::Body,
                                  {.anchor = AnchorOf(anchor),
                                   .size = size,
                                   .position = EdgeOffset(anchor, size, position),
                                   .color = outlined ? widgets::palette::TextWhite : Colours::Ink,
                                   .outline = outlined});
    // The label options carry no name, so it is set afterwards.
    label.Owner().SetName(std::move(name));
    // The style's sizes are replaced together: a font size of 56 can shrink to 33.6 to fit its box
    // but does not grow past 56.
    label.settings.size = label.settings.maxSize = fontSize;
    label.settings.minSize = fontSize * 0.6f;
    // The outline grows with the text, 6.6 for a size of 88, and stays at 3 for sizes under 40,
    // where it would otherwise get too thin.
    if (outlined) label.outlineWidth = std::max(3.f, fontSize * 0.075f);
    return label;
}

}  // namespace

SceneObject& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
    SceneObject& element = parent.AddChild(std::move(name));
    // The position goes to the RectTransform as it is, without EdgeOffset.
    element.Add<RectTransform>().Anchor(anchor, size, position);
    return element;
}

SceneObject& ScreenLayer(SceneObject& parent, std::string name, int sortOrder) {
    SceneObject& layer = parent.AddChild(std::move(name));
    layer.Add<RectTransform>().Stretch();
    auto& canvas = layer.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    // Lets the layer sort by its own number and not by its place under the parent's canvas.
    canvas.overrideSorting = true;
    return layer;
}

// Add it before the other children of the same parent, so that it is drawn behind them.
UiImage& Dimmer(SceneObject& parent) {
    SceneObject& dimmer = parent.AddChild("Dimmer");
    dimmer.Add<RectTransform>().Stretch();
    auto& image = dimmer.Add<UiImage>();
    image.color = Colours::Dimmer;
    return image;
}

UiImage& RoundedPanel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, Color color) {
    SceneObject& panel = widgets::Panel(
        parent, std::move(name),
        {.anchor = AnchorOf(anchor), .size = size, .position = EdgeOffset(anchor, size, position), .color = color});
    // Callers get the image, to change its colour or shadow, and reach the object through Owner().
    // This relies on the kit's panel having a UiImage on the object it returns.
    return *panel.Get<UiImage>();
}

Label& Text(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
            float fontSize) {
    return Type(parent, std::move(name), std::move(text), anchor, size, position, fontSize, false);
}

Label& OutlinedText(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
                    float fontSize) {
    return Type(parent, std::move(name), std::move(text), anchor, size, position, fontSize, true);
}

Button& ThickButton(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
                    widgets::ButtonKind kind) {
    return widgets::Button(parent, std::move(name),
                           {.kind = kind,
                            .text = std::move(text),
                            .anchor = AnchorOf(anchor),
                            .size = size,
                            .position = EdgeOffset(anchor, size, position)});
}

Label& ButtonLabel(Button& button) {
    return widgets::LabelOf(button);
}

}  // namespace ScreensUi
