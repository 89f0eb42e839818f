#pragma once

#include "engine/scene/component.h"

enum class CanvasSpace {
    /// Over everything, in the portrait canvas.
    Overlay,
    /// In the portrait canvas too, seen by the UI camera, drawn below the overlays.
    Camera,
    /// A panel in the 3D world, seen by the world camera; its object's pose and scale place it.
    World,
};

/// The root of a tree of UI elements, or, nested in one, a part of it drawn in an order of its own. Screen canvases
/// are laid out on the portrait canvas (`CanvasFit`); their object is placed in the UI camera's world, where the
/// screen is `CanvasFit::WorldHeight` units high, centred on the origin.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Overlay;
    /// Higher draws later, over lower ones of the same space.
    int sortOrder = 0;
    /// For a nested canvas: draw this part in `sortOrder` among the canvases rather than in its parent's order.
    bool overrideSorting = false;

    /// The UI knows the live canvases without searching the scenes.
    void OnEnable() override;
    void OnDisable() override;
};
