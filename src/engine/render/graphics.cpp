#include "engine/render/graphics.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/frustum.h"
#include "engine/render/gl_device.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batches.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"

namespace {

bool OnLayers(const SceneObject& object, LayerMask mask) {
    return (mask & MaskOf(object.Layer())) != 0;
}

bool Mirrors(const Mat4& model) {
    return glm::determinant(glm::mat3(model)) < 0;
}

/// Moving shadow casters this small are merged into one draw each frame.
constexpr std::size_t SmallCasterVertices = 600;

float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::length(glm::clamp(point, bounds.min, bounds.max) - point);
}

/// How far along the light the top of `bounds` travels before it has sunk to `floor`: along that way lies every
/// shadow it throws on anything above that height.
Vec3 ShadowTravel(const Bounds& bounds, Vec3 direction, float floor) {
    // A sun on the horizon throws shadows without end.
    if (direction.y > -0.01f) return direction * 1e6f;
    return direction * (std::max(bounds.max.y - floor, 0.f) / -direction.y);
}

}  // namespace

struct Graphics::Frame {
    int width = 0, height = 0;
    /// What drawing goes into now: the screen, or the part of a picture a camera draws.
    int surfaceWidth = 0, surfaceHeight = 0;
    bool shadows = false;
    Mat4 shadowMatrix{1};
};

struct Graphics::SceneryRedraw {
    bool active = false;
    ShadowPlacement placement;
    Mat4 lightViewProjection{1};
    std::vector<RenderItem> items;
    /// The next item to draw and how many of its indices are drawn already.
    std::size_t next = 0;
    std::uint32_t nextIndex = 0;
};

struct Graphics::CameraPass {
    const Camera* camera = nullptr;
    const SceneObject* subtree = nullptr;
    PixelRect viewport;
    CameraView view;
    /// What `opaque` and `blended` point into.
    std::vector<RenderItem> scenery;
    RenderQueue queue;
    /// In the order they are drawn in: see `SortOpaque` and `SortBlended`.
    std::vector<const RenderItem*> opaque, blended;

    bool IsEmpty() const { return opaque.empty() && blended.empty(); }
};

Graphics::Graphics()
    : _static(std::make_unique<StaticBatches>()),
      _sceneryRedraw(std::make_unique<SceneryRedraw>()),
      _castersTogether(std::make_shared<Mesh>()) {
    _existing = this;
}

Graphics::~Graphics() {
    _device.reset();
    if (_existing == this) _existing = nullptr;
}

void Graphics::StartDevice() {
    if (_device) return;
    _device = std::make_unique<GlDevice>();
    _shadowPlacement = {};
    *_sceneryRedraw = {};
    // Merged scenery that was drawn lives on the device alone, so a new device needs it merged again.
    _static->MergeAllAgain();
}

void Graphics::StopDevice() {
    _static->MergeAllAgain();
    _device.reset();
}

void Graphics::Register(Renderer& renderer) {
    if (renderer._registered) return;
    renderer._registered = true;
    renderer._static = renderer.IsStaticScenery();
    renderer._slot = int(_renderers.size());
    _renderers.push_back(&renderer);
    if (!renderer._static) return;
    _static->Add(static_cast<const MeshRenderer&>(renderer));
    renderer._stillSlot = int(_stillViews.size());
    _stillViews.push_back({.renderer = &renderer});
}

void Graphics::Unregister(Renderer& renderer) {
    if (!renderer._registered) return;
    renderer._registered = false;
    // A whole level's renderers go in one frame; each leaves a hole, and the list closes up once, in order.
    if (renderer._slot >= 0 && renderer._slot < int(_renderers.size())) _renderers[renderer._slot] = nullptr;
    renderer._slot = -1;
    _renderersHoles = true;
    if (!renderer._static) return;
    _static->Remove(static_cast<const MeshRenderer&>(renderer));
    // The last one takes the place of the one that left.
    if (const int slot = std::exchange(renderer._stillSlot, -1); slot >= 0 && slot < int(_stillViews.size())) {
        _stillViews[slot] = _stillViews.back();
        _stillViews[slot].renderer->_stillSlot = slot;
        _stillViews.pop_back();
        renderer._stillSlot = -1;
    }
}

std::vector<Camera*> Graphics::DrawOrder() const {
    std::vector<Camera*> order(_cameras);
    std::ranges::stable_sort(order, [](const Camera* a, const Camera* b) {
        // Pictures first, so that the screen's cameras can show them in this same frame.
        if (bool(a->target) != bool(b->target)) return bool(a->target);
        return a->depth < b->depth;
    });
    return order;
}

int Graphics::StaticBatchCount() {
    _static->Update();
    return _static->Count();
}

int Graphics::MeshesOnDevice() const {
    return _device ? _device->MeshCount() : 0;
}

void Graphics::BeginFrame() {
    // A street goes at the end of one frame and the next is built at the start of the one after: with the old copies
    // gone first, the two never stand on the device together.
    if (_device) _device->FreeWhatIsGone();
}

void Graphics::CloseRendererHoles() {
    if (!std::exchange(_renderersHoles, false)) return;
    std::erase(_renderers, nullptr);
    for (int slot = 0; slot < int(_renderers.size()); slot++) _renderers[slot]->_slot = slot;
}

void Graphics::PrepareDraw() {
    CloseRendererHoles();
    auto& views = _views;
    views.clear();
    for (const Camera* camera : _cameras) views.emplace_back(Frustum(camera->ViewProjection()), camera->layerMask);
    auto& changed = _visibilityChanged;
    changed.clear();
    LayerMask seen = 0;
    for (const auto& view : views) seen |= view.second;
    for (Renderer* renderer : _renderers) {
        if (!renderer || renderer->_static) continue;
        // What no camera looks at need not be placed.
        const LayerMask layer = MaskOf(renderer->Owner().Layer());
        bool visible = false;
        if (layer & seen) {
            const Bounds bounds = renderer->WorldBounds();
            visible = std::ranges::any_of(
                views, [&](const auto& view) { return (layer & view.second) && view.first.Intersects(bounds); });
        }
        if (visible != renderer->_visible) {
            renderer->_visible = visible;
            changed.push_back(renderer);
        }
    }
    // Thousands of houses, kerbs and trees: read from the packed list, each renderer touched only when it changes.
    for (StillView& still : _stillViews) {
        if (!std::exchange(still.placed, true)) {
            still.bounds = still.renderer->WorldBounds();
            still.layers = MaskOf(still.renderer->Owner().Layer());
        }
        bool visible = std::ranges::any_of(views, [&](const auto& view) {
            return (still.layers & view.second) && view.first.Intersects(still.bounds);
        });
        if (visible != still.visible) {
            still.visible = still.renderer->_visible = visible;
            changed.push_back(still.renderer);
        }
    }
    // Handlers may switch renderers off; the objects stay in memory until the frame's end.
    for (Renderer* renderer : changed) {
        bool visible = renderer->_visible;
        renderer->Owner().Notify([visible](Component& component) {
            if (visible)
                component.OnBecameVisible();
            else
                component.OnBecameInvisible();
        });
    }
}

void Graphics::DrawFrame() {
    Render(_offscreen, _offscreen && _showOffscreen);
}

Image Graphics::Capture() {
    if (!_device) throw InvalidOperationException("Nothing can be captured without a drawing device");
    Render(true, false);
    return _device->ReadOffscreen();
}

void Graphics::Shot(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

namespace {

bool HasHooks(const DrawList2D& list) {
    return std::ranges::any_of(list.items, [](const Draw2DItem& item) { return bool(item.custom); });
}

}  // namespace

void Graphics::Render(bool offscreen, bool show) {
    if (!_device) throw InvalidOperationException("Drawing needs a device: start it on an OpenGL ES 3 context first");
    if (_frame) throw InvalidOperationException("A frame is being drawn already");
    Frame frame{.width = std::max(1, Screen::Width()), .height = std::max(1, Screen::Height())};
    _frame = &frame;
    struct Done {
        Frame*& frame;
        ~Done() { frame = nullptr; }
    } done{_frame};

    if (_overlayPainter) std::exchange(_overlayPainter, {})(_overlay);
    _immediate.Clear();
    if (_immediatePass) _immediatePass(_immediate);
    _device->BeginFrame();
    CloseRendererHoles();
    _static->Update();
    DrawShadows(frame);

    const std::vector<Camera*> order = DrawOrder();
    for (const Camera* camera : order) {
        if (!camera->target) continue;
        PixelRect drawn = camera->PixelViewport();
        std::tie(frame.surfaceWidth, frame.surfaceHeight) = _device->BindTarget(*camera->target, drawn);
        DrawPass(frame, Collect(*camera, nullptr, {0, 0, drawn.width, drawn.height}));
        _device->FinishTarget(*camera->target, drawn);
    }
    std::vector<CameraPass> screen;
    screen.reserve(order.size());
    for (const Camera* camera : order)
        if (!camera->target) screen.push_back(Collect(*camera, nullptr, camera->PixelViewport()));

    // Offscreen, the world goes into multisampled samples, resolved into the plain picture that the UI is then
    // painted onto: the UI's edges are smooth in its own textures, so over the samples it would only cost four times
    // as much. A frame with no world to draw (a loading screen) goes onto the plain picture straight away. A model
    // shown in the UI needs the samples and a depth buffer, so a UI that holds one is painted over the samples.
    const bool hooks = HasHooks(_overlay) || HasHooks(_immediate);
    const bool world = std::ranges::any_of(screen, [](const CameraPass& pass) { return !pass.IsEmpty(); });
    enum class Surface { Window, Samples, Plain };
    Surface surface = !offscreen ? Surface::Window : world || hooks ? Surface::Samples : Surface::Plain;
    auto bind = [&](Surface to) {
        if (to == Surface::Samples)
            _device->BindOffscreen(frame.width, frame.height);
        else if (to == Surface::Plain && !show)
            _device->BindResolvedOffscreen(frame.width, frame.height);
        else
            _device->BindWindow(frame.width, frame.height);
        frame.surfaceWidth = frame.width;
        frame.surfaceHeight = frame.height;
    };
    bind(surface);
    // Whatever no camera covers is black, not what the last frame left.
    _device->SetViewport({0, 0, frame.width, frame.height}, false);
    Color black = Colors::Black;
    _device->Clear(&black, true);
    for (const CameraPass& pass : screen) DrawPass(frame, pass);

    auto resolve = [&] {
        _device->FinishOffscreen();
        if (show) _device->ShowOffscreen(frame.width, frame.height);
    };
    if (surface == Surface::Samples && !hooks) {
        resolve();
        surface = Surface::Plain;
        bind(surface);
    }
    _device->DrawOverlay(_overlay, frame.width, frame.height);
    if (!_immediate.items.empty()) _device->DrawOverlay(_immediate, frame.width, frame.height);
    if (surface == Surface::Samples) resolve();
    _stats = _device->Stats();
    // Merged scenery, once drawn, is needed only on the device; what has not been drawn yet is uploaded when it is.
    _static->LetGoOf([&](const Mesh& merged) { return _device->Holds(merged); });
}

void Graphics::DrawShadows(Frame& frame) {
    const Sun* sun = ActiveSun();
    Ref<Camera> main = Camera::Main();
    if (!sun || !main || !main->shadows || sun->shadowStrength <= 0) return;

    // The part of the main camera's view that gets shadows, as a sphere: its size does not change as the camera
    // turns, so the map's texels stay put and edges do not crawl.
    const Camera& camera = *main;
    const SceneObject& eye = camera.Owner();
    float nearDistance = camera.nearClip, farDistance = std::min(camera.farClip, sun->shadowDistance);
    float aspect = camera.Aspect();
    std::vector<Vec3> corners;
    for (float distance : {nearDistance, farDistance}) {
        float halfHeight = camera.projection == Projection::Perspective
                               ? std::tan(glm::radians(camera.fieldOfView) / 2) * distance
                               : camera.orthographicSize;
        float halfWidth = halfHeight * aspect;
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f})
                corners.push_back(eye.Position() + eye.Forward() * distance + eye.Right() * (sx * halfWidth) +
                                  eye.Up() * (sy * halfHeight));
    }
    Vec3 centre(0);
    for (Vec3 corner : corners) centre += corner / float(corners.size());
    float radius = 0;
    for (Vec3 corner : corners) radius = std::max(radius, glm::length(corner - centre));
    radius = std::ceil(radius);

    Vec3 direction = Normalized(sun->Direction());
    if (direction == Vec3(0)) return;
    Vec3 up = std::abs(direction.y) > 0.99f ? Axis::Forward : Axis::Up;
    Mat4 lightView = glm::lookAtLH(Vec3(0), direction, up);
    Vec3 lightCentre = Vec3(lightView * Vec4(centre, 1));

    // The still scenery's depth is drawn into a map of its own, which stays where it is while the view moves less
    // than `ShadowSlack` from where it was drawn and turns little; each frame copies it and adds what moves. The map
    // reaches that much further on every side, so the view's shadows always lie on it.
    const float half = radius + ShadowSlack;
    auto stale = [&](const ShadowPlacement& placed, float share) {
        return !placed.drawn || placed.direction != direction || placed.radius != radius ||
               placed.layers != camera.layerMask || placed.scenery != _static->Version() ||
               std::abs(lightCentre.x - placed.centre.x) > ShadowSlack * share ||
               std::abs(lightCentre.y - placed.centre.y) > ShadowSlack * share ||
               std::abs(lightCentre.z - placed.centre.z) > ShadowSlack * share ||
               glm::dot(eye.Forward(), placed.forward) < std::cos(glm::radians(ShadowTurn * share));
    };
    // Casters up to a tall building's height behind the view still throw their shadows into it.
    constexpr float Behind = 80;
    auto matrixAt = [&](const ShadowPlacement& placed) {
        const Vec3 at = placed.centre;
        return glm::orthoLH_NO(at.x - half, at.x + half, at.y - half, at.y + half, at.z - half - Behind, at.z + half) *
               lightView;
    };
    // A caster matters only where its shadow can be seen: swept along the light down to the lowest height shadows
    // fall on, it must cross the main camera's view as well as the map. The still scenery is drawn for every view the
    // map serves, so it is held against the view grown by as far as the camera may go in that time. Nothing beyond
    // the map's farthest corner takes a shadow, so the view is cut off there.
    auto viewFor = [&](const ShadowPlacement& placed) {
        const Mat4 fromLight = glm::inverse(lightView);
        const Vec3 at = placed.centre;
        float receiving = nearDistance;
        for (float x : {at.x - half, at.x + half})
            for (float y : {at.y - half, at.y + half})
                for (float z : {at.z - half - Behind, at.z + half})
                    receiving = std::max(receiving,
                                         glm::dot(Vec3(fromLight * Vec4(x, y, z, 1)) - eye.Position(), eye.Forward()));
        return Frustum(camera.ProjectionMatrix(camera.Aspect(), std::min(camera.farClip, receiving)) *
                       camera.ViewMatrix());
    };
    auto casts = [&](const Frustum& light, const Frustum& view, const Bounds& bounds, float grown) {
        Bounds wider{bounds.min - Vec3(grown), bounds.max + Vec3(grown)};
        return light.Intersects(bounds) &&
               view.IntersectsSweep(grown > 0 ? wider : bounds, ShadowTravel(bounds, direction, sun->shadowFloor));
    };

    // The next map is placed where the view is now and drawn a share a frame into the map not in use; it takes over
    // once drawn. A view that has already left the map in use cannot wait: what is left is drawn at once.
    SceneryRedraw& redraw = *_sceneryRedraw;
    const float reach = ShadowSlack * std::sqrt(3.f) + farDistance * std::sin(glm::radians(ShadowTurn));
    // Scenery that changed where no shadow of the map can fall, as the street ahead and behind does, leaves it as it
    // is.
    for (ShadowPlacement* placed : {&_shadowPlacement, redraw.active ? &redraw.placement : nullptr}) {
        if (!placed || !placed->drawn || placed->scenery == _static->Version()) continue;
        const Frustum light(matrixAt(*placed)), view = viewFor(*placed);
        if (std::ranges::none_of(_static->ChangedSince(placed->scenery),
                                 [&](const Bounds& changed) { return casts(light, view, changed, reach); }))
            placed->scenery = _static->Version();
    }
    if (redraw.active && stale(redraw.placement, 1)) redraw.active = false;
    const bool mustRedraw = stale(_shadowPlacement, 1);
    if (!redraw.active && (mustRedraw || stale(_shadowPlacement, ShadowRedrawStart))) {
        const float texel = 2 * half / float(GlDevice::ShadowMapSize);
        redraw.active = true;
        redraw.placement = {.drawn = true,
                            .direction = direction,
                            .radius = radius,
                            .centre = {std::floor(lightCentre.x / texel) * texel,
                                       std::floor(lightCentre.y / texel) * texel, lightCentre.z},
                            .forward = eye.Forward(),
                            .layers = camera.layerMask,
                            .scenery = _static->Version()};
        redraw.lightViewProjection = matrixAt(redraw.placement);
        redraw.next = 0;
        redraw.nextIndex = 0;
        redraw.items.clear();
        const Frustum light(redraw.lightViewProjection), view = viewFor(redraw.placement);
        _static->Collect(
            camera.layerMask, true,
            [&](const Bounds& bounds, const Material&) { return casts(light, view, bounds, reach); }, redraw.items);
        _device->BeginSceneryShadows(redraw.lightViewProjection, true);
    } else if (redraw.active) {
        _device->BeginSceneryShadows(redraw.lightViewProjection, false);
    }
    if (redraw.active) {
        // A frame's share ends where its triangles run out, halfway through a run if need be: depth is the same
        // whatever the order it is drawn in.
        std::uint32_t room = 3 * std::uint32_t(ShadowRedrawTriangles);
        while (redraw.next < redraw.items.size() && (mustRedraw || room > 0)) {
            RenderItem part = redraw.items[redraw.next];
            if (part.indexCount) {
                part.firstIndex += redraw.nextIndex;
                part.indexCount -= redraw.nextIndex;
            }
            if (!mustRedraw && part.indexCount > room) {
                part.indexCount = room;
                redraw.nextIndex += room;
            } else {
                redraw.next++;
                redraw.nextIndex = 0;
            }
            room -= std::min(room, part.indexCount);
            _device->DrawShadowCaster(part);
        }
        if (redraw.next == redraw.items.size()) {
            _device->SwapSceneryShadows();
            _shadowPlacement = redraw.placement;
            redraw.active = false;
            redraw.items.clear();
        }
    }
    const Mat4 lightViewProjection = matrixAt(_shadowPlacement);
    const Frustum lightFrustum(lightViewProjection), cameraFrustum = viewFor(_shadowPlacement);

    _device->BeginShadows(lightViewProjection);
    CameraView view{.position = eye.Position(), .right = eye.Right(), .up = eye.Up(), .forward = eye.Forward()};
    RenderQueue queue;
    for (const Renderer* renderer : _renderers)
        if (renderer && !renderer->_static && renderer->castShadows && OnLayers(renderer->Owner(), camera.layerMask) &&
            casts(lightFrustum, cameraFrustum, renderer->WorldBounds(), 0))
            renderer->Collect(queue, view);
    // Small moving casters (limbs, wheels) go into the map together, in one draw: depth is all the map takes of them.
    Mesh& together = *_castersTogether;
    together.vertices.clear();
    together.indices.clear();
    for (const RenderItem& item : queue.Items()) {
        if (!item.castShadows || !item.material || item.material->blend != BlendMode::Opaque ||
            !casts(lightFrustum, cameraFrustum, item.worldBounds, 0))
            continue;
        if (item.shadowMesh) {
            if (item.shadowMesh->vertices.size() <= SmallCasterVertices)
                MeshKit::Append(together, {*item.shadowMesh, item.model});
            else
                _device->DrawShadowCaster({.mesh = item.shadowMesh, .model = item.model});
        } else if (!item.transient && !item.indexCount && item.mesh->vertices.size() <= SmallCasterVertices) {
            MeshKit::Append(together, {*item.mesh, item.model});
        } else {
            _device->DrawShadowCaster(item);
        }
    }
    if (!together.indices.empty()) _device->DrawShadowCaster({.mesh = _castersTogether, .transient = true});
    _device->EndShadows();

    Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    frame.shadows = true;
    frame.shadowMatrix = toTexture * lightViewProjection;
}

Graphics::CameraPass Graphics::Collect(const Camera& camera, const SceneObject* subtree, PixelRect viewport) const {
    CameraPass pass{.camera = &camera, .subtree = subtree, .viewport = viewport};
    if (viewport.width <= 0 || viewport.height <= 0) return pass;
    const SceneObject& eye = camera.Owner();
    CameraView& view = pass.view;
    view = {.position = eye.Position(),
            .right = eye.Right(),
            .up = eye.Up(),
            .forward = eye.Forward(),
            .view = camera.ViewMatrix(),
            .projection = camera.ProjectionMatrix(float(viewport.width) / float(viewport.height)),
            .mirrored = camera.mirrored};
    Frustum frustum(view.projection * view.view);

    // Beyond the fog's end a surface is the fog's colour through and through; where that is the colour this camera
    // cleared its picture to, leaving it out changes nothing but the cost. Added light would still add up, so that
    // stays; so does what is drawn over other things (a model in the UI, a camera that keeps what is there).
    const Fog* fog = camera.fog ? ActiveFog() : nullptr;
    const bool overSky = !subtree && camera.clear == ClearMode::Color;
    const float hiddenBeyond = overSky && fog && fog->color.value_or(camera.clearColor) == camera.clearColor
                                   ? fog->end
                                   : std::numeric_limits<float>::infinity();
    auto shows = [&](const Bounds& bounds, const Material& material) {
        if (material.fog && material.blend != BlendMode::Additive && DistanceTo(bounds, view.position) > hiddenBeyond)
            return false;
        return frustum.Intersects(bounds);
    };
    if (!subtree) _static->Collect(camera.layerMask, false, shows, pass.scenery);
    for (const Renderer* renderer : _renderers) {
        if (!renderer) continue;
        const SceneObject& owner = renderer->Owner();
        if (subtree ? !owner.IsWithin(*subtree) : renderer->_static) continue;
        if (OnLayers(owner, camera.layerMask)) renderer->Collect(pass.queue, view);
    }
    auto sort = [&](const RenderItem& item) {
        // A run of the merged scenery names its triangles; the merged mesh itself may be on the device alone.
        if (!item.material || !item.mesh || (!item.indexCount && item.mesh->indices.empty())) return;
        if (!shows(item.worldBounds, *item.material)) return;
        (item.material->blend == BlendMode::Opaque ? pass.opaque : pass.blended).push_back(&item);
    };
    for (const RenderItem& item : pass.scenery) sort(item);
    for (const RenderItem& item : pass.queue.Items()) sort(item);

    SortOpaque(pass.opaque, view.position);
    SortBlended(pass.blended, view.position);
    return pass;
}

void Graphics::DrawPass(Frame& frame, const CameraPass& pass) {
    const PixelRect viewport = pass.viewport;
    if (viewport.width <= 0 || viewport.height <= 0) return;
    const Camera& camera = *pass.camera;
    const CameraView& view = pass.view;
    bool toTarget = camera.target && !pass.subtree;
    // Pictures are stored with their top row first, as images are, so a camera drawing into one turns its picture
    // upside down; that is one more mirror for the winding.
    Mat4 projection = toTarget ? glm::scale(Mat4(1), Vec3(1, -1, 1)) * view.projection : view.projection;
    bool flipPicture = camera.mirrored != toTarget;

    bool whole = viewport == PixelRect{0, 0, frame.surfaceWidth, frame.surfaceHeight};
    _device->SetViewport(viewport, !whole);
    if (pass.subtree || camera.clear == ClearMode::DepthOnly)
        _device->Clear(nullptr, true);
    else if (camera.clear == ClearMode::Color)
        _device->Clear(&camera.clearColor, true);
    if (pass.IsEmpty()) return;

    SceneLighting lighting{.viewProjection = projection * view.view, .cameraPosition = view.position};
    if (const Sun* sun = ActiveSun()) {
        lighting.toSun = -Normalized(sun->Direction());
        lighting.sunColor = sun->color * sun->intensity;
        lighting.skyAmbient = sun->skyAmbient;
        lighting.groundAmbient = sun->groundAmbient;
        lighting.shadowStrength = sun->shadowStrength;
        lighting.shadows = frame.shadows && camera.shadows;
        lighting.shadowMatrix = frame.shadowMatrix;
    } else {
        lighting.toSun = Axis::Up;
        lighting.sunColor = Colors::Black;
    }
    if (const Fog* fog = ActiveFog(); fog && camera.fog) {
        lighting.fog = true;
        lighting.fogColor = fog->color.value_or(camera.clearColor);
        lighting.fogStart = fog->start;
        lighting.fogEnd = fog->end;
    }
    _device->BeginScene(lighting);
    for (const auto* list : {&pass.opaque, &pass.blended})
        for (const RenderItem* item : *list) _device->Draw(*item, flipPicture != Mirrors(item->model));
}

void Graphics::DrawSubtree(const SceneObject& root, const Camera& camera, PixelRect viewport) {
    if (!_frame || !_device) throw InvalidOperationException("A subtree can only be drawn while a frame is drawn");
    DrawPass(*_frame, Collect(camera, &root, viewport));
}
