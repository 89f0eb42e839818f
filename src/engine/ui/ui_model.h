#pragma once

#include "engine/render/draw_2d.h"
#include "engine/ui/graphic.h"

class Camera;
class SceneObject;

/// A 3D model drawn in the UI between the elements before and after it, as a car on the garage's turntable: the
/// renderer draws the model's subtree, as `camera` sees it, into the element's rectangle on screen.
class UiModel : public Graphic {
public:
    UiModel() { raycastTarget = false; }

    /// The subtree to draw; keep it on a layer that the world's cameras leave out.
    Ref<SceneObject> model;
    /// A camera that looks at the model; it draws only through this element, so leave it disabled.
    Ref<Camera> camera;

    /// Where the model was last drawn, in screen pixels.
    const PixelRect& ShownRect() const { return _shown; }

    void Paint(UiPainter& painter, const UiRect& rect) override;

private:
    PixelRect _shown;
};
