#include "content/screens/ui/screen_parts.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace ScreensUi {

namespace {

constexpr float EdgeHeight = 16;
constexpr float LabelOutline = 5;

}  // namespace

SceneObject& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
    SceneObject& element = parent.AddChild(std::move(name));
    element.Add<RectTransform>().Anchor(anchor, size, position);
    return element;
}

SceneObject& ScreenLayer(SceneObject& parent, std::string name, int sortOrder) {
    SceneObject& layer = parent.AddChild(std::move(name));
    layer.Add<RectTransform>().Stretch();
    auto& canvas = layer.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.overrideSorting = true;
    return layer;
}

UiImage& Dimmer(SceneObject& parent) {
    SceneObject& dimmer = parent.AddChild("Dimmer");
    dimmer.Add<RectTransform>().Stretch();
    auto& image = dimmer.Add<UiImage>();
    image.color = Colours::Dimmer;
    return image;
}

UiImage& RoundedPanel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, Color color) {
    auto& panel = Element(parent, std::move(name), anchor, size, position).Add<UiImage>();
    panel.color = color;
    panel.cornerRadius = 56;
    panel.shadowColor = Colors::Black.WithAlpha(0.28f);
    panel.shadowOffset = {0, -16};
    panel.shadowSoftness = 40;
    return panel;
}

namespace {

Label& PlainLabel(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
                  float fontSize) {
    auto& label = Element(parent, std::move(name), anchor, size, position).Add<Label>(std::move(text));
    label.settings.size = fontSize;
    // Longer texts shrink to fit rather than overflow.
    label.settings.bestFit = true;
    label.settings.maxSize = fontSize;
    label.settings.minSize = fontSize * 0.6f;
    return label;
}

}  // namespace

Label& Text(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
            float fontSize) {
    Label& label = PlainLabel(parent, std::move(name), std::move(text), anchor, size, position, fontSize);
    label.color = Colours::Ink;
    return label;
}

Label& OutlinedText(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
                    float fontSize) {
    Label& label = PlainLabel(parent, std::move(name), std::move(text), anchor, size, position, fontSize);
    label.color = Colors::White;
    label.outlineWidth = LabelOutline;
    label.outlineColor = Colours::Outline;
    return label;
}

Button& ThickButton(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
                    Color color) {
    // The lower edge is the button's own picture; the face sits above it and sinks onto it when pressed.
    auto& edge = Element(parent, std::move(name), anchor, size, position).Add<UiImage>();
    const float radius = std::min(size.y / 2, 48.f);
    edge.color = color.Darker(0.3f);
    edge.cornerRadius = radius;
    edge.shadowColor = Colors::Black.WithAlpha(0.2f);
    edge.shadowOffset = {0, -8};
    SceneObject& button = edge.Owner();
    auto& face =
        Element(button, "Face", {0.5f, 0.5f}, {size.x, size.y - EdgeHeight}, {0, EdgeHeight / 2}).Add<UiImage>();
    face.color = color;
    face.cornerRadius = radius;
    face.raycastTarget = false;
    OutlinedText(face.Owner(), "Label", std::move(text), {0.5f, 0.5f}, {size.x - 40, size.y - EdgeHeight - 24}, {0, 0},
                 std::min(64.f, (size.y - EdgeHeight) * 0.5f));
    auto& tap = button.Add<Button>();
    tap.face = face.Owner().Get<RectTransform>();
    tap.sinkDepth = EdgeHeight - 4;
    return tap;
}

Label& ButtonLabel(Button& button) {
    return *button.Owner().Find("Face/Label")->Get<Label>();
}

}  // namespace ScreensUi
