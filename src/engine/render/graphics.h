#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/draw_2d.h"
#include "engine/render/frustum.h"
#include "engine/render/image.h"

class Camera;
class GlDevice;
class Fog;
class MeshRenderer;
class Renderer;
class SceneObject;
class StaticBatches;
struct Mesh;
class Sun;

/// Figures of the last frame drawn.
struct RenderStats {
    /// Every pass together: the shadow map, the cameras and the overlay.
    int drawCalls = 0;
    int triangles = 0;
    /// The share of the shadow map.
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;
};

/// The renderer: knows the live cameras, lights and renderers, decides every frame what each camera sees (and tells
/// renderers when they come into view or leave it), and, once a device is started on an OpenGL ES 3 context, draws.
/// Everything but drawing works without a context.
class Graphics final : public EngineModule {
public:
    /// The next still scenery map is begun once the view has gone this share of the way, and drawn over the frames
    /// after, this many triangles a frame, so that no one frame pays for all of it.
    static constexpr float ShadowRedrawStart = 0.5f;
    static constexpr int ShadowRedrawTriangles = 4000;

    Graphics();
    ~Graphics() override;

    /// The engine's renderer, made on first use.
    static Graphics& Current() { return Engine::Module<Graphics>(); }
    /// The renderer if one exists, for code that runs while the engine is going away.
    static Graphics* Existing() { return _existing; }

    // The device

    /// Needs the OpenGL ES 3 context current on this thread; throws, saying what is missing, when it is not there.
    void StartDevice();
    /// Frees what the device holds; the context must still be current.
    void StopDevice();
    bool HasDevice() const { return _device != nullptr; }
    /// Draws into a multisampled picture of the screen's size instead of the window: when there is no window, or
    /// when the window's own picture has no multisampling. `showOnWindow` copies each frame to the window.
    void SetOffscreen(bool offscreen, bool showOnWindow = false) {
        _offscreen = offscreen;
        _showOffscreen = showOnWindow;
    }

    // Drawing

    /// Draws the whole picture: cameras with targets, then the screen's cameras, then the overlay.
    void DrawFrame();
    /// Draws the present frame offscreen and reads it back.
    Image Capture();
    /// `Capture` to a PNG file.
    void Shot(const std::filesystem::path& file);
    const RenderStats& LastFrameStats() const { return _stats; }

    /// What the UI draws over the 3D view.
    DrawList2D& Overlay() { return _overlay; }
    /// Fills the overlay when the next picture is drawn, and only then: painting the UI is drawing work, and a frame
    /// that draws nothing (a minimised window, a game played without pictures) need not pay for it.
    using OverlayPainter = std::function<void(DrawList2D& overlay)>;
    void PaintOverlayWhenDrawn(OverlayPainter painter) { _overlayPainter = std::move(painter); }
    /// Immediate-mode drawing: each time a picture is drawn, after the UI's overlay, the pass fills a list of its own
    /// that goes over everything. One pass at a time; an empty one ends it.
    using ImmediatePass = std::function<void(DrawList2D& list)>;
    void SetImmediatePass(ImmediatePass pass) { _immediatePass = std::move(pass); }
    bool HasImmediatePass() const { return bool(_immediatePass); }
    /// Draws the renderers under `root` (its layer mask applies too) as `camera` sees them, into a rectangle of the
    /// screen, over what is there. For UI that shows 3D models between its elements: call it from an overlay item's
    /// `custom` hook.
    void DrawSubtree(const SceneObject& root, const Camera& camera, PixelRect viewport);

    // What is live

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    /// In the order they draw.
    std::vector<Camera*> DrawOrder() const;
    Sun* ActiveSun() const { return _suns.empty() ? nullptr : _suns.front(); }
    Fog* ActiveFog() const { return _fogs.empty() ? nullptr : _fogs.front(); }
    /// Draws that the static scenery is merged into; builds them if the scenery changed.
    int StaticBatchCount();
    /// Meshes the device holds copies of; none without a device.
    int MeshesOnDevice() const;

    /// Has the device free the copies of what went at the end of the last frame, before this one builds anything.
    void BeginFrame() override;

    /// Works out which renderers are in view and tells their objects of changes.
    void PrepareDraw() override;

private:
    friend class Renderer;
    friend class Camera;
    friend class Sun;
    friend class Fog;
    friend class MeshRenderer;

    struct Frame;
    /// What one camera draws in a frame.
    struct CameraPass;

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void CloseRendererHoles();
    CameraPass Collect(const Camera& camera, const SceneObject* subtree, PixelRect viewport) const;
    void DrawPass(Frame& frame, const CameraPass& pass);
    void DrawShadows(Frame& frame);
    void Render(bool offscreen, bool show);

    /// How far, in metres, and how many degrees the view may move and turn before the still scenery's shadows are
    /// drawn again.
    static constexpr float ShadowSlack = 4;
    static constexpr float ShadowTurn = 3;
    /// Where the still scenery's shadow map was drawn, in the light's space.
    struct ShadowPlacement {
        bool drawn = false;
        Vec3 direction{0};
        float radius = 0;
        Vec3 centre{0};
        Vec3 forward{0};
        std::uint32_t layers = 0;
        std::uint64_t scenery = 0;
    };

    static inline Graphics* _existing = nullptr;

    /// In the order they came; one that left is null until the list closes up.
    std::vector<Renderer*> _renderers;
    /// Static scenery as the visibility check sees it, packed so that a frame's check reads only this list: it does
    /// not move once live, so its bounds and layer are taken once, at the first check after it goes live.
    struct StillView {
        Renderer* renderer = nullptr;
        Bounds bounds;
        std::uint32_t layers = 0;
        bool placed = false;
        bool visible = false;
    };
    std::vector<StillView> _stillViews;
    /// The visibility check's lists, kept to reuse their memory from frame to frame.
    std::vector<std::pair<Frustum, std::uint32_t>> _views;
    std::vector<Renderer*> _visibilityChanged;
    bool _renderersHoles = false;
    std::vector<Camera*> _cameras;
    std::vector<Sun*> _suns;
    std::vector<Fog*> _fogs;
    std::unique_ptr<StaticBatches> _static;
    ShadowPlacement _shadowPlacement;
    /// The still scenery map being drawn while the one at `_shadowPlacement` still serves.
    struct SceneryRedraw;
    std::unique_ptr<SceneryRedraw> _sceneryRedraw;
    /// The small moving shadow casters of this frame, merged; kept to reuse its memory.
    std::shared_ptr<Mesh> _castersTogether;
    DrawList2D _overlay;
    OverlayPainter _overlayPainter;
    ImmediatePass _immediatePass;
    DrawList2D _immediate;
    RenderStats _stats;
    std::unique_ptr<GlDevice> _device;
    Frame* _frame = nullptr;
    bool _offscreen = false;
    bool _showOffscreen = false;
};
