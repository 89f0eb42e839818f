#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/text/text_layout.h"

/// Immediate drawing for the debug overlays: called from a draw action handed to the GUI helper, each call adds its
/// shapes to that pass. Outside a pass it draws nothing.
namespace Quorrel::Cheats::DebugGui {

/// In screen pixels, from the top left.
struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct Style {
    float fontSize = 26;
    Color color = Colors::White;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    /// Colour tags such as <color=#8ef05a> are read, not shown.
    bool richText = true;
    bool wordWrap = false;
};

/// Marked-up text in the area, broken into lines only when the style wraps.
void Label(const Area& area, std::string_view text, const Style& style);
/// The label on a dark box that hugs it, so that it reads over any scene.
void BoxedLabel(const Area& area, std::string_view text, const Style& style);

}  // namespace Quorrel::Cheats::DebugGui
