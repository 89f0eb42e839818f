#pragma once

#include <functional>
#include <optional>

#include "engine/render/draw_2d.h"
#include "engine/ui/graphic.h"

class SceneObject;

/// What the renderer needs to draw a 3D model into the UI.
struct UiModelView {
    SceneObject& model;
    /// The object with the camera that looks at the model; none lets the renderer frame the model itself.
    SceneObject* camera = nullptr;
    /// The element's bounds on screen, and the clip of the masks above it.
    PixelRect rect;
    std::optional<PixelRect> clip;
    float alpha = 1;
};

/// A 3D model drawn in the UI between the elements before and after it, as a car on the garage's turntable. The
/// renderer draws it through the drawer it installs here.
class UiModel : public Graphic {
public:
    UiModel() { raycastTarget = false; }

    /// The subtree to draw, usually kept apart from the world's camera by its layer.
    Ref<SceneObject> model;
    Ref<SceneObject> camera;

    using Drawer = std::function<void(const UiModelView&)>;
    static void SetDrawer(Drawer drawer);

    void Paint(UiPainter& painter, const UiRect& rect) override;
};
