#pragma once

#include <string>

#include "content/widgets/placement.h"
#include "engine/core/ref.h"
#include "engine/scene/template.h"

class Label;
class SceneObject;

namespace widgets {

struct CounterOptions {
    Anchor anchor = Anchor::TopRight;
    /// Raised to the touch size where smaller.
    Vec2 size{330, 130};
    Vec2 position{-40, -40};
    std::string value = "0";
};

struct Counter {
    Ref<SceneObject> pill;
    /// Where flying bills land.
    Ref<SceneObject> icon;
    Ref<::Label> count;
};

/// A pill over the street with a bill at its left and the cash beside it, in digits of one width so that a
/// count-up does not wobble.
Counter CashCounter(SceneObject& parent, std::string name, const CounterOptions& options = {});

/// A bill that flies from where cash is paid to a counter's bill, as the coin bursts throw them.
Template FlyingBill();

}  // namespace widgets
