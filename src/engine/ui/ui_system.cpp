/*
 * Runs the UI from its registered canvases: lays out their elements, paints them into a draw list,
 * finds what lies under a point and turns pointer input into handler calls. Layout works from a
 * cached flat plan of the hierarchy, rebuilt when the scene's structure changes. Painting, hit
 * tests and the searches for visible elements share one route: `Groups` sorts the canvases from
 * back to front, and `Walk` visits each one's elements with the state inherited from above. Layout
 * must come before any such walk, since the walk reads the rectangles and matrices that it leaves
 * behind. A press remembers its handlers until the release, so a gesture stays with the objects it
 * began on.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

// What an element inherits from those above it. It is handed down by value, so a change reaches
// the element's own subtree and not its siblings.
struct UiSystem::NodeState {
    UiPaintState paint;
    bool blocks = true;
    bool interactable = true;
};

// A canvas that is sorted by itself: a root, or a nested one with `overrideSorting`. The matrices
// are worked out once here and used for every element in it.
struct UiSystem::Group {
    Canvas* canvas = nullptr;
    CanvasSpace space = CanvasSpace::Overlay;
    int sortOrder = 0;
    int index = 0;
    /// From world space to screen pixels, and to what the vertices hold.
    Mat4 pixelsFromWorld{1};
    Mat4 targetFromWorld{1};
    Mat4 transform{1};
    bool screenSpace = true;
    /// From the world camera, for world canvases.
    float distance = 0;
};

namespace {

template <class Handler>
bool HasLive(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (dynamic_cast<Handler*>(component.get()) && component->IsLive()) return true;
    return false;
}

// The nearest object with a live handler wins, starting with `from` itself, so a press on a label
// inside a button finds the button.
template <class Handler>
Ref<SceneObject> FindUp(SceneObject* from) {
    for (SceneObject* object = from; object; object = object->Parent().Get())
        if (HasLive<Handler>(*object)) return object;
    return nullptr;
}

template <class Handler, class Call>
void CallEach(const Ref<SceneObject>& object, Call call) {
    if (!object) return;
    for (Component* component : [&] {
             // The pointers are copied before the first call, so a handler that adds a component
             // to this object does not disturb the loop.
             std::vector<Component*> all;
             for (const auto& each : object->Components()) all.push_back(each.get());
             return all;
         }())
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsLive())
            Log::Guarded([&] { call(*handler); });
}

// Each enabled canvas met on the way up replaces the one before, so the outermost wins. Null when
// the object is under no enabled canvas.
Canvas* RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (Ref<SceneObject> at = const_cast<SceneObject*>(&object); at; at = at->Parent())
        if (Ref<Canvas> canvas = at->Get<Canvas>(); canvas && canvas->IsEnabled()) root = canvas.Get();
    return root;
}

// Lower ranks draw first: world panels lie behind camera canvases, and overlays on top of both.
int SpaceRank(CanvasSpace space) {
    return space == CanvasSpace::World ? 0 : space == CanvasSpace::Camera ? 1 : 2;
}

LayoutGroup* LiveGroupOf(const SceneObject& node) {
    Ref<LayoutGroup> group = node.Get<LayoutGroup>();
    return group && group->IsLive() ? group.Get() : nullptr;
}

}  // namespace

UiSystem& UiSystem::Current() {
    return Engine::Module<UiSystem>();
}

// Adding a canvas twice keeps one entry, but either way the layout is planned afresh.
void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), Ref<Canvas>(canvas)) == _canvases.end())
        _canvases.emplace_back(canvas);
    _planned = false;
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, Ref<Canvas>(canvas));
    _planned = false;
}

// Drops canvases that no longer exist. Those left may still be disabled, so callers check
// `IsLive`. The result is a copy, which stays intact if canvases are added or removed while a
// caller loops over it.
std::vector<Ref<Canvas>> UiSystem::LiveCanvases() {
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    return _canvases;
}

// Replays what happened since the last frame in its likely order: first the end of an earlier
// press, then a new press, then its release or movement. A press left open by the earlier steps is
// closed by `Press` itself.
void UiSystem::BeginFrame() {
    const bool down = Input::PressedThisFrame(), up = Input::ReleasedThisFrame(), held = Input::IsPressed();
    const Vec2 position = Input::Position();
    // The finger that was down let go since the last frame, where it is now; or, when it went down again too,
    // where it last was.
    if (up && _pressed && !down) {
        // The pointer may have moved in the frame it lifted; this last step can still start or
        // continue a drag before it ends.
        if (position != _lastPosition) Move(position);
        Release(position);
    } else if (up && _pressed && held) {
        Release(_lastPosition);
    }
    if (down) Press(position);
    // A tap shorter than a frame shows as down and up but not held, and still gives a full press
    // and release.
    if (down && up && !held)
        Release(position);
    else if (!down && held && _pressed && Input::MoveDelta() != Vec2(0))
        Move(position);
}

// The callback given to the graphics in `PrepareDraw` holds `this`, so it must be replaced before
// this object goes.
UiSystem::~UiSystem() {
    if (Graphics* graphics = Graphics::Existing()) graphics->PaintOverlayWhenDrawn({});
}

void UiSystem::PrepareDraw() {
    // Taps are tested against this layout; the overlay is painted from it only if a picture is drawn.
    Layout();
    if (Graphics* graphics = Graphics::Existing())
        graphics->PaintOverlayWhenDrawn([this](DrawList2D& overlay) { Paint(overlay); });
}

CanvasFit UiSystem::Fit() const {
    return CanvasFit::Of(Screen::Width(), Screen::Height());
}

Mat4 UiSystem::PixelsFromWorld() const {
    CanvasFit fit = Fit();
    // Pixels per world unit. With 2 pixels and 0.01 world units to a canvas unit this is 200, so
    // world x = 1 lands 200 pixels right of the viewport's centre. The z scale of 0 below flattens
    // depth.
    float scale = fit.pixelsPerUnit / fit.WorldUnitsPerUnit();
    Mat4 matrix = glm::translate(Mat4(1), Vec3(fit.ViewportCenter(), 0));
    return glm::scale(matrix, Vec3(scale, scale, 0));
}

// Takes a point of the 3D world to the place in the UI's plane that covers the same pixel, for an
// element that follows something in the scene. None without a camera or when the point is not in
// front of it.
std::optional<Vec3> UiSystem::FromWorldCamera(Vec3 worldPoint) const {
    Ref<Camera> camera = _worldCamera ? _worldCamera : Camera::Main();
    if (!camera) return std::nullopt;
    Vec3 screen = camera->WorldToScreen(worldPoint);
    if (screen.z <= 0) return std::nullopt;
    return ScreenToWorld(Vec2(screen));
}

// Canvas coordinates start at the viewport's centre: with the centre at (960, 540) and 2 pixels
// per unit, pixel (1160, 540) is (100, 0). `CanvasToScreen` is the inverse.
Vec2 UiSystem::ScreenToCanvas(Vec2 pixel) const {
    CanvasFit fit = Fit();
    return (pixel - fit.ViewportCenter()) / fit.pixelsPerUnit;
}

Vec2 UiSystem::CanvasToScreen(Vec2 point) const {
    CanvasFit fit = Fit();
    return fit.ViewportCenter() + point * fit.pixelsPerUnit;
}

Vec3 UiSystem::ScreenToWorld(Vec2 pixel) const {
    return Vec3(ScreenToCanvas(pixel) * Fit().WorldUnitsPerUnit(), 0);
}

Vec2 UiSystem::WorldToScreen(Vec3 point) const {
    return CanvasToScreen(Vec2(point) / Fit().WorldUnitsPerUnit());
}

// Flattens each root canvas into a list where parents come before their children and `end` is the
// index just past a node's last descendant. For A with a child B, followed by C, the ends are 2, 2
// and 3. The plan keeps raw pointers, so it must not be used once the structure has changed.
void UiSystem::PlanLayout() {
    _layoutTrees.clear();
    const auto plan = [](auto& self, SceneObject& node, std::vector<LayoutNode>& nodes) -> void {
        for (const auto& child : node.Children()) {
            if (!child->ActiveSelf()) continue;
            // An index and not a reference, because the recursion grows `nodes` and may move its
            // elements.
            const int at = int(nodes.size());
            nodes.push_back(
                {.object = child, .transform = child->Get<RectTransform>().Get(), .group = LiveGroupOf(*child)});
            self(self, *child, nodes);
            nodes[at].end = int(nodes.size());
        }
    };
    for (Ref<Canvas>& canvas : LiveCanvases()) {
        SceneObject& object = canvas->Owner();
        // A nested canvas gets no tree of its own; it is laid out as a node of its root's tree.
        if (!canvas->IsLive() || RootCanvasOf(object) != canvas.Get()) continue;
        Ref<RectTransform> transform = object.Get<RectTransform>();
        if (!transform) transform = object.Add<RectTransform>();
        LayoutTree& tree = _layoutTrees.emplace_back();
        tree.canvas = canvas.Get();
        tree.transform = transform.Get();
        tree.group = LiveGroupOf(object);
        plan(plan, object, tree.nodes);
    }
    // Adding a missing rectangle above was a change of its own; the plan already holds it.
    _plannedVersion = SceneObject::StructureVersion();
    _planned = true;
}

// Lays out the siblings from `first` to `end`, jumping over each one's descendants, which the
// recursion handles. The parent's group arranges first, so that the children's own layout picks up
// what it set.
void UiSystem::LayOutNodes(const std::vector<LayoutNode>& nodes, int first, int end, const UiRect& rect,
                           LayoutGroup* group) {
    if (group) group->Arrange(rect);
    for (int index = first; index < end; index = nodes[index].end) {
        const LayoutNode& child = nodes[index];
        if (RectTransform* transform = child.transform) {
            if (child.group) {
                // A group that fits its content first sizes itself from its children.
                transform->Layout(rect);
                // The size is known only after the first `Layout`, and the second applies the
                // correction. If the size is (200, 100) and the content needs (200, 340),
                // `sizeDelta` grows by (0, 240).
                Vec2 fitted = child.group->FittedSize(transform->Size());
                transform->sizeDelta += fitted - transform->Size();
            }
            transform->Layout(rect);
            LayOutNodes(nodes, index + 1, child.end, transform->Rect(), child.group);
        } else {
            // Without a rectangle of its own, an object passes on its parent's, shifted into its
            // own space. A rectangle from (0, 0) to (100, 50) and a local position of (10, 5) give
            // (-10, -5) to (90, 45). Rotation and scale are not considered.
            Vec2 offset = Vec2(child.object->LocalPosition());
            LayOutNodes(nodes, index + 1, child.end, {rect.min - offset, rect.max - offset}, child.group);
        }
    }
}

void UiSystem::Layout() {
    // Only the plan is cached; the rectangles are computed on every call, so moved or resized
    // elements are picked up without a change of structure.
    if (!_planned || _plannedVersion != SceneObject::StructureVersion()) PlanLayout();
    CanvasFit fit = Fit();
    for (const LayoutTree& tree : _layoutTrees) {
        SceneObject& object = tree.canvas->Owner();
        RectTransform& transform = *tree.transform;
        if (tree.canvas->space == CanvasSpace::World) {
            // A world canvas keeps its place in the scene and takes its size from its own
            // `sizeDelta`.
            transform.LayoutAsRoot(transform.sizeDelta);
        } else {
            // Screen canvases sit in the UI camera's world, one canvas unit a fixed part of the screen's height.
            float scale = fit.WorldUnitsPerUnit();
            if (object.Position() != Vec3(0)) object.SetPosition(Vec3(0));
            if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(scale);
            if (object.Rotation() != NoRotation) object.SetRotation(NoRotation);
            // The centred pivot at the world's origin matches `PixelsFromWorld`, which maps that
            // origin to the viewport's centre.
            transform.pivot = {0.5f, 0.5f};
            transform.LayoutAsRoot(fit.size);
        }
        LayOutNodes(tree.nodes, 0, int(tree.nodes.size()), transform.Rect(), tree.group);
    }
}

std::optional<Mat4> UiSystem::WorldPixelsFromWorld() const {
    Ref<Camera> camera = _worldCamera ? _worldCamera : Camera::Main();
    if (!camera) return std::nullopt;
    PixelRect viewport = camera->PixelViewport();
    // Clip space runs from -1 to 1, so half the viewport is the scale and its middle the offset:
    // for a width of 1920 from x = 0, -1 goes to 0 and 1 to 1920. The perspective divide is left
    // to whoever projects with the matrix.
    Vec3 half{float(viewport.width) / 2, float(viewport.height) / 2, 1};
    Mat4 pixelsFromClip =
        glm::scale(glm::translate(Mat4(1), Vec3(float(viewport.x) + half.x, float(viewport.y) + half.y, 0)), half);
    return pixelsFromClip * camera->ViewProjection();
}

std::vector<UiSystem::Group> UiSystem::Groups() {
    std::vector<Group> groups;
    // At least one pixel each way, so that the projection below never divides by zero.
    int screenWidth = std::max(Screen::Width(), 1), screenHeight = std::max(Screen::Height(), 1);
    Mat4 screenToClip = glm::ortho(0.f, float(screenWidth), 0.f, float(screenHeight), -1.f, 1.f);
    std::optional<Mat4> worldPixels;
    bool worldAsked = false;
    for (Ref<Canvas>& canvas : LiveCanvases()) {
        if (!canvas->IsLive()) continue;
        Canvas* root = RootCanvasOf(canvas->Owner());
        // A nested canvas without its own sorting is drawn in place, as part of the canvas above
        // it.
        if (root != canvas.Get() && !canvas->overrideSorting) continue;
        Group group{
            .canvas = canvas.Get(), .space = root->space, .sortOrder = canvas->sortOrder, .index = int(groups.size())};
        if (group.space == CanvasSpace::World) {
            // The camera is asked once per call at most, and only if there is a world canvas; a
            // missing camera is remembered too.
            if (!std::exchange(worldAsked, true)) worldPixels = WorldPixelsFromWorld();
            // Not seen without a camera to see it with.
            if (!worldPixels) continue;
            // World canvases keep their vertices in world space and leave the projection to
            // `transform`; screen canvases below have theirs in pixels already.
            group.pixelsFromWorld = *worldPixels;
            group.targetFromWorld = Mat4(1);
            group.transform = screenToClip * *worldPixels;
            group.screenSpace = false;
        } else {
            group.pixelsFromWorld = PixelsFromWorld();
            group.targetFromWorld = group.pixelsFromWorld;
            group.transform = screenToClip;
        }
        groups.push_back(group);
    }
    // Panels in the world of the same order draw from the farthest to the nearest.
    Vec3 eye{0};
    if (Ref<Camera> camera = worldPixels ? (_worldCamera ? _worldCamera : Camera::Main()) : nullptr)
        eye = camera->Owner().Position();
    for (Group& group : groups)
        if (group.space == CanvasSpace::World) group.distance = glm::length(group.canvas->Owner().Position() - eye);
    // Later groups end up on top. Screen canvases all have distance 0, so with equal order the
    // stable sort keeps them as they were registered.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (SpaceRank(a.space) != SpaceRank(b.space)) return SpaceRank(a.space) < SpaceRank(b.space);
        if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
        return a.distance > b.distance;
    });
    return groups;
}

UiSystem::NodeState UiSystem::Enter(SceneObject& node, NodeState state, const Group& group) {
    state.paint.toPixels = group.pixelsFromWorld * node.WorldMatrix();
    state.paint.toTarget = group.targetFromWorld * node.WorldMatrix();
    if (Ref<CanvasGroup> canvasGroup = node.Get<CanvasGroup>(); canvasGroup && canvasGroup->IsLive()) {
        state.paint.alpha *= Clamp01(canvasGroup->alpha);
        state.blocks = state.blocks && canvasGroup->blocksRaycasts;
        state.interactable = state.interactable && canvasGroup->interactable;
    }
    if (Ref<Button> button = node.Get<Button>(); button && button->IsLive() && !button->interactable)
        state.paint.grey = true;
    return state;
}

void UiSystem::Walk(const Group& group, const Visitor& visit) {
    NodeState state;
    state.paint.transform = group.transform;
    state.paint.screenSpace = group.screenSpace;
    SceneObject& root = group.canvas->Owner();
    // A nested canvas drawn in its own order still takes what the elements above it ask.
    std::vector<SceneObject*> above;
    Canvas* rootCanvas = RootCanvasOf(root);
    if (rootCanvas != group.canvas)
        for (Ref<SceneObject> at = root.Parent(); at; at = at->Parent()) {
            above.push_back(at.Get());
            if (at.Get() == &rootCanvas->Owner()) break;
        }
    // The ancestors were gathered from the nearest up; they are entered from the outermost down,
    // so alpha, flags and clips combine as in an ordinary walk.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        state = Enter(**it, state, group);
        if (Ref<Mask> mask = (*it)->Get<Mask>(); mask && mask->IsLive())
            if (Ref<RectTransform> transform = (*it)->Get<RectTransform>())
                state.paint.clip = ScreenBounds(state.paint, transform->Rect());
    }
    WalkNode(root, state, group, true, visit);
}

void UiSystem::WalkNode(SceneObject& node, NodeState state, const Group& group, bool isRoot, const Visitor& visit) {
    if (!node.ActiveInHierarchy()) return;
    // Such a canvas has a group of its own and would otherwise be visited twice. The canvas that
    // starts this walk is exempt.
    if (!isRoot)
        if (Ref<Canvas> canvas = node.Get<Canvas>(); canvas && canvas->IsLive() && canvas->overrideSorting) return;
    state = Enter(node, state, group);
    visit(node, state);
    // The clip is set after the visit, so a mask cuts its children and not its own picture.
    // `ScreenBounds` stays within the clip in force, so nested masks can only narrow it. A turned
    // mask clips to its upright bounds on screen.
    if (Ref<Mask> mask = node.Get<Mask>(); mask && mask->IsLive())
        if (Ref<RectTransform> transform = node.Get<RectTransform>())
            state.paint.clip = ScreenBounds(state.paint, transform->Rect());
    for (SceneObject* child : node.Children()) WalkNode(*child, state, group, false, visit);
}

// The returned list belongs to this object and is refilled by the next call.
const DrawList2D& UiSystem::Draw() {
    Draw(_drawList);
    return _drawList;
}

void UiSystem::Draw(DrawList2D& list) {
    Layout();
    Paint(list);
}

// Uses the layout as it stands, so `Layout` must have run first, as in `PrepareDraw` and `Draw`.
void UiSystem::Paint(DrawList2D& list) {
    list.Clear();
    UiPainter painter(list);
    for (const Group& group : Groups())
        Walk(group, [&](SceneObject& node, const NodeState& state) {
            if (state.paint.alpha <= 0) return;
            Ref<RectTransform> transform = node.Get<RectTransform>();
            if (!transform) return;
            // This ends the visit and not the walk: the mask's own graphics are left out, but its
            // children are still drawn.
            if (Ref<Mask> mask = node.Get<Mask>(); mask && mask->IsLive() && !mask->showGraphic) return;
            for (const auto& component : node.Components())
                if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsLive()) {
                    // Set again for each graphic, so changes that one makes to the painter's state
                    // do not reach the next.
                    painter.state = state.paint;
                    Log::Guarded([&] { graphic->Paint(painter, transform->Rect()); });
                }
        });
}

// Lists what lies under the point, topmost first. Elements that are not interactable are included
// and marked, so that they can still cover those behind them. The inherited alpha plays no part
// here.
std::vector<UiHit> UiSystem::HitTestAll(Vec2 screenPoint) {
    Layout();
    std::vector<UiHit> hits;
    for (const Group& group : Groups())
        Walk(group, [&](SceneObject& node, const NodeState& state) {
            if (!state.blocks) return;
            Ref<RectTransform> transform = node.Get<RectTransform>();
            if (!transform) return;
            if (const auto& clip = state.paint.clip;
                clip && (screenPoint.x < float(clip->x) || screenPoint.y < float(clip->y) ||
                         screenPoint.x > float(clip->x + clip->width) || screenPoint.y > float(clip->y + clip->height)))
                return;
            Vec2 local;
            if (!UnprojectFromPixels(state.paint.toPixels, screenPoint, local)) return;
            // A panel behind the camera is not under the finger.
            if ((state.paint.toPixels * Vec4(local, 0, 1)).w <= 0) return;
            for (const auto& component : node.Components())
                if (auto* graphic = dynamic_cast<Graphic*>(component.get());
                    graphic && graphic->IsLive() && graphic->raycastTarget && graphic->Hits(local, transform->Rect()))
                    hits.push_back({&node, graphic, state.interactable});
        });
    // The walk runs in drawing order, from back to front.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

namespace {

// Bounds that a mask has cut to nothing have no size and count as off screen.
bool OnScreen(const PixelRect& bounds) {
    PixelRect screen{0, 0, Screen::Width(), Screen::Height()};
    PixelRect overlap = IntersectClips(screen, bounds);
    return overlap.width > 0 && overlap.height > 0;
}

}  // namespace

// Visible here means not faded out, not clipped away and within the screen. Text hidden behind
// another panel is still listed.
std::vector<VisibleText> UiSystem::VisibleTexts() {
    Layout();
    std::vector<VisibleText> texts;
    for (const Group& group : Groups())
        Walk(group, [&](SceneObject& node, const NodeState& state) {
            Ref<RectTransform> transform = node.Get<RectTransform>();
            if (!transform || state.paint.alpha <= 0.01f) return;
            for (const Ref<Label>& label : node.GetAll<Label>()) {
                // The label's own alpha counts together with the inherited one: 0.1 times 0.05 is
                // 0.005, too faint to list.
                if (!label->IsLive() || label->color.a * state.paint.alpha <= 0.01f) continue;
                std::string text = label->PlainText();
                if (text.empty()) continue;
                PixelRect bounds = ScreenBounds(state.paint, transform->Rect());
                if (OnScreen(bounds)) texts.push_back({std::move(text), &node, bounds});
            }
        });
    return texts;
}

// Matches an object's name or the exact text of a live label on it. The walk goes on after a
// match, so the last one drawn, the topmost, is returned; null when there is none.
Ref<SceneObject> UiSystem::FindVisible(std::string_view nameOrText) {
    Layout();
    Ref<SceneObject> found;
    for (const Group& group : Groups())
        Walk(group, [&](SceneObject& node, const NodeState& state) {
            Ref<RectTransform> transform = node.Get<RectTransform>();
            if (!transform || state.paint.alpha <= 0.01f) return;
            bool matches = node.Name() == nameOrText;
            for (const Ref<Label>& label : node.GetAll<Label>())
                matches = matches || (label->IsLive() && label->PlainText() == nameOrText);
            if (matches && OnScreen(ScreenBounds(state.paint, transform->Rect()))) found = &node;
        });
    return found;
}

Mat4 UiSystem::PixelsFromElement(const SceneObject& element) const {
    Canvas* root = RootCanvasOf(element);
    Mat4 pixelsFromWorld = PixelsFromWorld();
    // Without a world camera the matrix is all zeros, which `UnprojectFromPixels` refuses, so
    // `ScreenToLocal` gives none.
    if (root && root->space == CanvasSpace::World) pixelsFromWorld = WorldPixelsFromWorld().value_or(Mat4(0));
    return pixelsFromWorld * element.WorldMatrix();
}

std::optional<Vec2> UiSystem::ScreenCenterOf(const SceneObject& element) {
    Layout();
    Ref<RectTransform> transform = element.Get<RectTransform>();
    if (!RootCanvasOf(element) || !transform) return std::nullopt;
    return ProjectToPixels(PixelsFromElement(element), transform->Rect().Center());
}

// Does not lay out first, unlike `ScreenCenterOf`; the answer follows the matrices as they are
// now.
std::optional<Vec2> UiSystem::ScreenToLocal(const SceneObject& element, Vec2 pixel) {
    if (!RootCanvasOf(element)) return std::nullopt;
    Vec2 local;
    if (!UnprojectFromPixels(PixelsFromElement(element), pixel, local)) return std::nullopt;
    return local;
}

// The delta counts from `_lastPosition`, so build the event before updating that. A move of 30
// pixels at 2 pixels per unit is a `canvasDelta` of 15.
PointerEvent UiSystem::MakeEvent(Vec2 position) const {
    PointerEvent event{.position = position, .pressPosition = _pressPosition, .delta = position - _lastPosition};
    event.canvasDelta = event.delta / Fit().pixelsPerUnit;
    event.pressed = _pressedObject;
    return event;
}

void UiSystem::Press(Vec2 position) {
    if (_pressed) Release(_lastPosition);
    _pressed = true;
    _dragging = false;
    _pressPosition = _lastPosition = position;
    _pressedObject = _downHandler = _upHandler = _clickHandler = _dragHandler = nullptr;
    std::vector<UiHit> hits = HitTestAll(position);
    // The press stays open without handlers, so the moves and the release that follow call nobody.
    if (hits.empty()) return;
    _pressedObject = hits.front().object;
    // A topmost element that is not interactable swallows the press; nothing behind it is tried.
    if (!hits.front().interactable) return;
    SceneObject* hit = _pressedObject.Get();
    // Each kind of handler is looked up by itself, so they may be different objects: a button
    // takes the click while the list around it takes the drag.
    _downHandler = FindUp<PointerDownHandler>(hit);
    _upHandler = FindUp<PointerUpHandler>(hit);
    _clickHandler = FindUp<PointerClickHandler>(hit);
    _dragHandler = FindUp<DragHandler>(hit);
    _clickEligible = bool(_clickHandler);
    PointerEvent event = MakeEvent(position);
    CallEach<PointerDownHandler>(_downHandler, [&](PointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void UiSystem::Move(Vec2 position) {
    if (!_pressed) return;
    PointerEvent event = MakeEvent(position);
    _lastPosition = position;
    // The threshold is in canvas units and measured from where the press began: 10 units at 2
    // pixels per unit need 20 pixels.
    if (!_dragging && _dragHandler && glm::length(position - _pressPosition) >= dragThreshold * Fit().pixelsPerUnit) {
        _dragging = true;
        // A drag that something else takes lets go of what was pressed: a button in a scrolling list pops back up.
        if (_dragHandler != _clickHandler) _clickEligible = false;
        if (_upHandler && _upHandler != _dragHandler) {
            CallEach<PointerUpHandler>(_upHandler, [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
            // Cleared so that the release does not send a second `OnPointerUp`.
            _upHandler = nullptr;
        }
        CallEach<DragHandler>(_dragHandler, [&](DragHandler& handler) { handler.OnBeginDrag(event); });
    }
    // The move that starts a drag also sends its first `OnDrag`, with the same event.
    if (_dragging) CallEach<DragHandler>(_dragHandler, [&](DragHandler& handler) { handler.OnDrag(event); });
}

void UiSystem::Release(Vec2 position) {
    if (!_pressed) return;
    PointerEvent event = MakeEvent(position);
    _lastPosition = position;
    // Closed before any handler runs, so a release made from within one does nothing.
    _pressed = false;
    CallEach<PointerUpHandler>(_upHandler, [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
    if (_dragging) CallEach<DragHandler>(_dragHandler, [&](DragHandler& handler) { handler.OnEndDrag(event); });
    if (_clickEligible && _clickHandler) {
        // A click needs the pointer to end over something that leads to the same click handler;
        // sliding off a button before letting go cancels it. The test runs anew, so changes made
        // by the handlers above count.
        std::vector<UiHit> hits = HitTestAll(position);
        if (!hits.empty() && hits.front().interactable &&
            FindUp<PointerClickHandler>(hits.front().object.Get()) == _clickHandler)
            CallEach<PointerClickHandler>(_clickHandler,
                                          [&](PointerClickHandler& handler) { handler.OnPointerClick(event); });
    }
    _dragging = false;
    _pressedObject = _downHandler = _upHandler = _clickHandler = _dragHandler = nullptr;
}
