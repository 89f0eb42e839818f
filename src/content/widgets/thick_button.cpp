/*
 * Builds buttons out of layered images. The root carries the Button component and the darker edge
 * image that takes touches; the face, its shine and the label are nested above it, so they move
 * together when the face sinks. Declining buttons leave early with just a clear root image and a
 * label.
 */
#include "content/widgets/thick_button.h"

#include "content/widgets/icons.h"
#include "content/widgets/text.h"
#include "content/widgets/widget_palette.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace widgets {
namespace {

Color FaceOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Go: return palette::Go;
        case ButtonKind::Ad: return palette::Ad;
        case ButtonKind::Decline: return palette::Decline;
        case ButtonKind::Neutral: return palette::Neutral;
    }
    return palette::Go;
}

}  // namespace

::Button& Button(SceneObject& parent, std::string name, const ButtonOptions& options) {
    // Each axis is raised on its own: (100, 180) becomes (130, 180).
    Vec2 size = glm::max(options.size, Vec2(MinTouchSize));
    SceneObject& root = parent.AddChild(std::move(name));
    Place(root, options.anchor, size, options.position);
    auto& edge = root.Add<UiImage>();
    auto& button = root.Add<::Button>();

    if (options.kind == ButtonKind::Decline) {
        // Only the words show, but the whole rectangle takes the finger.
        edge.color = Colors::Clear;
        // With Fill, the position is an inset on all sides: 16 at left and right, 8 at top and
        // bottom.
        Label(root, options.text, TextStyle::Body,
              {.anchor = Anchor::Fill, .position = {16, 8}, .color = palette::Decline, .outline = false});
        // No face is assigned on this path, since there is none to sink.
        return button;
    }

    const Color face = FaceOf(options.kind);
    // The cap keeps tall buttons from turning into pills: a height of 130 gives 46.8, while 180
    // would give 64.8 and is held at 64.
    const float radius = std::min(size.y * 0.36f, 64.f);
    edge.color = face.Darker(0.32f);
    edge.cornerRadius = radius;
    edge.shadowColor = palette::Shadow;
    edge.shadowOffset = {0, -8};
    edge.shadowSoftness = 22;

    SceneObject& top = root.AddChild("Face");
    // Held to the top and shorter by EdgeDepth, so a 180 high button has a 162 high face with 18
    // of the edge showing beneath.
    Place(top, Anchor::Top, {size.x, size.y - EdgeDepth});
    auto& faceImage = top.Add<UiImage>();
    faceImage.color = face;
    faceImage.cornerRadius = radius;
    // Touches pass through to the root's image, on the object that holds the Button.
    faceImage.raycastTarget = false;
    // A lighter band over the face's upper half catches the light.
    SceneObject& shine = top.AddChild("Shine");
    // Narrower by 28, which leaves 14 free on either side of the face.
    Place(shine, Anchor::Top, {size.x - 28, (size.y - EdgeDepth) * 0.42f}, {0, -8});
    auto& shineImage = shine.Add<UiImage>();
    shineImage.color = Colors::White.WithAlpha(0.2f);
    shineImage.cornerRadius = radius * 0.7f;
    shineImage.raycastTarget = false;

    std::string text = options.text;
    if (options.kind == ButtonKind::Ad) {
        // Comes before the label is made, because its text refers to a sprite by name.
        Icons::Register();
        text = "<sprite name=\"play\"> " + text;
    }
    // A child of the face rather than of the root, so the words sink with it.
    Label(top, std::move(text), TextStyle::ButtonText,
          {.anchor = Anchor::Fill, .position = {28, 10}, .outlineColor = face.Darker(0.5f)});
    button.face = top.Get<RectTransform>();
    button.sinkDepth = SinkDepth;
    return button;
}

::Label& LabelOf(::Button& button) {
    // The label is a child of the root on a declining button and sits under the face on the
    // others, so it is searched for. The result is dereferenced unchecked: pass only buttons that
    // have a label.
    Ref<::Label> label = button.Owner().GetInChildren<::Label>();
    return *label.Get();
}

}  // namespace widgets
