#pragma once

#include <string>

#include "content/widgets/placement.h"
#include "content/widgets/widget_palette.h"
#include "engine/core/color.h"

class SceneObject;

namespace widgets {

struct PanelOptions {
    Anchor anchor = Anchor::Centre;
    Vec2 size{880, 640};
    Vec2 position{0, 0};
    Color color = palette::PanelWhite;
    float cornerRadius = 56;
    /// The soft shadow under it.
    bool shadow = true;
};

/// A rounded panel with a soft shadow under it: the card every screen puts its content on.
SceneObject& Panel(SceneObject& parent, std::string name, const PanelOptions& options = {});

}  // namespace widgets
