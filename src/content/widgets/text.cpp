/*
 * Creates text elements whose type size, fitting range and outline follow from a style. Label
 * places a new child, then takes the height from SizeOf and derives the other measures from it.
 */
#include "content/widgets/text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace widgets {

float SizeOf(TextStyle style) {
    switch (style) {
        case TextStyle::Title: return 120;
        case TextStyle::Heading: return 88;
        case TextStyle::Body: return 56;
        case TextStyle::ButtonText: return 72;
        case TextStyle::Counter: return 64;
        case TextStyle::Small: return 42;
    }
    // Reached only by a value outside the enum; it gets the Body size.
    return 56;
}

::Label& Label(SceneObject& parent, std::string text, TextStyle style, const TextOptions& options) {
    SceneObject& element = parent.AddChild("Label");
    Place(element, options.anchor, options.size, options.position);
    auto& label = element.Add<::Label>(std::move(text));
    float size = SizeOf(style);
    label.settings.size = size;
    label.settings.bestFit = true;
    label.settings.maxSize = size;
    // Text may shrink to half its style's size: a Title fits itself between 60 and 120.
    label.settings.minSize = size * 0.5f;
    // Digits of equal width keep a counter from jittering as its number changes.
    label.settings.tabularDigits = style == TextStyle::Counter;
    label.color = options.color;
    // The outline grows with the type: 9 for a Title, 3.15 for Small. The floor of 3 would only
    // matter for sizes under 40.
    if (options.outline) {
        // Thick enough to hold the letters apart from a busy street, thin enough to keep their holes open.
        label.outlineWidth = std::max(3.f, size * 0.075f);
        label.outlineColor = options.outlineColor;
    }
    return label;
}

}  // namespace widgets
