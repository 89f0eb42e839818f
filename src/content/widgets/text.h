#pragma once

#include <string>

#include "content/widgets/placement.h"
#include "content/widgets/widget_palette.h"

class Label;
class SceneObject;

namespace widgets {

/// The game's type, all of it bold and rounded: sizes for a screen's title down to its small print.
enum class TextStyle { Title, Heading, Body, ButtonText, Counter, Small };

struct TextOptions {
    /// Fills the parent unless placed.
    Anchor anchor = Anchor::Fill;
    Vec2 size{0, 0};
    Vec2 position{0, 0};
    Color color = palette::TextWhite;
    /// White type over the street wears a dark outline; dark type on a panel needs none.
    bool outline = true;
    Color outlineColor = palette::Outline;
};

/// A text in the game's type, shrinking to fit its rectangle rather than running out of it.
::Label& Label(SceneObject& parent, std::string text, TextStyle style, const TextOptions& options = {});

/// The type's height for a style, in canvas units.
float SizeOf(TextStyle style);

}  // namespace widgets
