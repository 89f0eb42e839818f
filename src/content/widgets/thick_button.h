#pragma once

#include <string>

#include "content/widgets/placement.h"

class Button;
class Label;
class SceneObject;
class UiImage;

namespace widgets {

/// What a button means, which decides how it looks: green goes on, orange with a play sign plays an ad, grey text
/// declines. Neutral is blue, for settings and the like.
enum class ButtonKind { Go, Ad, Decline, Neutral };

struct ButtonOptions {
    ButtonKind kind = ButtonKind::Go;
    std::string text;
    Anchor anchor = Anchor::Centre;
    /// Raised to the touch size where smaller.
    Vec2 size{560, 180};
    Vec2 position{0, 0};
};

/// A thick button: a face over a darker lower edge, the face sinking while the finger holds it. A declining button
/// is only its grey text, with the same touch area.
::Button& Button(SceneObject& parent, std::string name, const ButtonOptions& options);

/// The button's label, for screens that change it (a countdown, a price).
::Label& LabelOf(::Button& button);

/// How far the lower edge shows below the face, and how far the face sinks when pressed.
inline constexpr float EdgeDepth = 18;
inline constexpr float SinkDepth = 12;

}  // namespace widgets
