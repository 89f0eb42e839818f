#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

class RenderQueue;
struct CameraView;

/// The base of everything that puts something on screen. While live it is known to `Graphics`, which draws it for
/// every camera whose layer mask includes its object's layer and tells its object, through `OnBecameVisible` and
/// `OnBecameInvisible`, when it enters the first camera's view or leaves the last one's.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// Whether the shadow map sees it.
    bool castShadows = true;

    /// Inside some camera's view at the last frame's end.
    bool IsVisible() const { return _visible; }

    /// Where it is in the world now; empty when it has nothing to show.
    virtual Bounds WorldBounds() const = 0;
    /// Hands this frame's meshes for one camera.
    virtual void Collect(RenderQueue& queue, const CameraView& view) const = 0;

    /// These make it known to `Graphics` and forget it again; an override calls them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Scenery that `Graphics` may merge with others instead of asking it for its meshes each frame.
    virtual bool IsStaticScenery() const { return false; }

private:
    friend class Graphics;

    bool _registered = false;
    /// Where it is in the renderer's list.
    int _slot = -1;
    bool _static = false;
    /// Where static scenery is in the renderer's packed list of it.
    int _stillSlot = -1;
    bool _visible = false;
};
