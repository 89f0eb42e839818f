#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/render/draw_2d.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_painter.h"

class Camera;
class Canvas;
class Graphic;
class LayoutGroup;
class RectTransform;
class SceneObject;

/// An element under the finger.
struct UiHit {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    /// False under a group that is not interactable: the touch stops here but reaches no handler.
    bool interactable = true;
};

/// A text a player can see now.
struct VisibleText {
    std::string text;
    Ref<SceneObject> object;
    PixelRect bounds;
};

/// The UI of every loaded scene: lays out the canvases, draws them in order, and hands the one finger to the elements
/// under it. Input is read in `BeginFrame` on unscaled time, so the UI answers while the game is paused at time scale
/// 0. Layout and hit tests need no GL context; only the draw list's textures do.
class UiSystem : public EngineModule {
public:
    static UiSystem& Current();
    ~UiSystem() override;

    void BeginFrame() override;
    /// Lays out, and has the renderer's overlay painted from that layout when the frame is drawn.
    void PrepareDraw() override;

    /// Places every element; hit tests and drawing do this first.
    void Layout();
    /// Everything the canvases show this frame, in drawing order, into `list` (cleared first).
    void Draw(DrawList2D& list);
    /// The same into a list of the UI's own.
    const DrawList2D& Draw();

    /// Every element that takes touches at that screen point, topmost first.
    std::vector<UiHit> HitTestAll(Vec2 screenPoint);
    std::vector<VisibleText> VisibleTexts();
    /// The topmost visible element whose object has that name or that shows that text.
    Ref<SceneObject> FindVisible(std::string_view nameOrText);
    /// The middle of an element on screen, in pixels; none when it is not laid out under a canvas.
    std::optional<Vec2> ScreenCenterOf(const SceneObject& element);
    /// The point of an element's own space (where its rectangle is) under a screen pixel.
    std::optional<Vec2> ScreenToLocal(const SceneObject& element, Vec2 pixel);

    // The portrait canvas and the UI camera. The UI camera looks along +z at the screen canvases; the screen is
    // `CanvasFit::WorldHeight` of its units high with the origin in the middle.

    CanvasFit Fit() const;
    /// Canvas units from the middle of the canvas.
    Vec2 ScreenToCanvas(Vec2 pixel) const;
    Vec2 CanvasToScreen(Vec2 point) const;
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;
    /// From the UI camera's world to screen pixels (depth flattened).
    Mat4 PixelsFromWorld() const;
    /// Where a point of the 3D world, as the world camera shows it, is in the UI camera's world: where a coin picked
    /// up on the road starts its flight to the counter. None behind the camera or without one.
    std::optional<Vec3> FromWorldCamera(Vec3 worldPoint) const;

    /// The camera that world-space canvases are seen with; the main camera unless one is set here.
    void SetWorldCamera(Ref<Camera> camera) { _worldCamera = std::move(camera); }

    /// How far the finger must move, in canvas units, before a press becomes a drag.
    float dragThreshold = 12;

    /// Canvases join while they are live, in the order they came.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // The finger; `BeginFrame` calls these from `Input`, tests may call them directly.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);

private:
    struct Group;
    struct NodeState;
    using Visitor = std::function<void(SceneObject&, const NodeState&)>;

    std::vector<Group> Groups();
    /// `Draw` on the layout as it stands.
    void Paint(DrawList2D& list);
    void Walk(const Group& group, const Visitor& visit);
    void WalkNode(SceneObject& node, NodeState state, const Group& group, bool isRoot, const Visitor& visit);
    NodeState Enter(SceneObject& node, NodeState state, const Group& group);
    PointerEvent MakeEvent(Vec2 position) const;
    Mat4 PixelsFromElement(const SceneObject& element) const;
    /// From the world to screen pixels as the world camera shows it; none without a camera.
    std::optional<Mat4> WorldPixelsFromWorld() const;

    std::vector<Ref<Canvas>> LiveCanvases();

    /// An active element below a canvas that the layout visits, with what the layout asks of it; its subtree follows
    /// it up to `end`.
    struct LayoutNode {
        SceneObject* object = nullptr;
        RectTransform* transform = nullptr;
        LayoutGroup* group = nullptr;
        int end = 0;
    };
    /// A canvas at the top of a tree and its elements, parents first.
    struct LayoutTree {
        Canvas* canvas = nullptr;
        RectTransform* transform = nullptr;
        LayoutGroup* group = nullptr;
        std::vector<LayoutNode> nodes;
    };
    /// Which elements the layout visits stays the same while no tree changes (`SceneObject::StructureVersion`): a
    /// layout of an unchanged UI does only the sums, not the search for its elements and their components.
    void PlanLayout();
    void LayOutNodes(const std::vector<LayoutNode>& nodes, int first, int end, const UiRect& rect, LayoutGroup* group);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<LayoutTree> _layoutTrees;
    std::uint64_t _plannedVersion = 0;
    bool _planned = false;
    DrawList2D _drawList;
    Ref<Camera> _worldCamera;

    bool _pressed = false;
    bool _dragging = false;
    bool _clickEligible = false;
    Vec2 _pressPosition{0};
    Vec2 _lastPosition{0};
    Ref<SceneObject> _pressedObject;
    Ref<SceneObject> _downHandler;
    Ref<SceneObject> _upHandler;
    Ref<SceneObject> _clickHandler;
    Ref<SceneObject> _dragHandler;
};
