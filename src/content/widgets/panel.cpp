/*
 * Builds a card as a child object with one UiImage, placed through Place and styled from the
 * options.
 */
#include "content/widgets/panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace widgets {

SceneObject& Panel(SceneObject& parent, std::string name, const PanelOptions& options) {
    SceneObject& panel = parent.AddChild(std::move(name));
    Place(panel, options.anchor, options.size, options.position);
    auto& image = panel.Add<UiImage>();
    image.color = options.color;
    image.cornerRadius = options.cornerRadius;
    if (options.shadow) {
        image.shadowColor = palette::Shadow;
        // Up is positive on the canvas, so the negative y drops the shadow below the panel.
        image.shadowOffset = {0, -14};
        image.shadowSoftness = 30;
    }
    return panel;
}

}  // namespace widgets
