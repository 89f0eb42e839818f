#include "content/cars/car_picture_studio.h"

#include <algorithm>
#include <cmath>

#include "content/cars/car_pictures.h"
#include "content/cars/player_car_catalogue.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "framework/per_engine.h"

namespace content::cars {

/// Draws nothing; it only notes that a frame has been drawn since the stage was set out, as drawing is what asks
/// it for its meshes.
class StudioProbe final : public Renderer {
public:
    StudioProbe() { castShadows = false; }
    Bounds WorldBounds() const override { return {}; }
    void Collect(RenderQueue&, const CameraView&) const override { collected = true; }

    mutable bool collected = false;
};

namespace {

// Far from any road, on a layer of its own that only the studio's cameras look at.
constexpr Vec3 StageAt{-6000, 0, -6000};
constexpr int StudioLayer = 9;
/// Between two cars: beyond what any of the cameras sees.
constexpr float Spacing = 120;
constexpr float FieldOfView = 28;
/// The share of the cell the car may fill.
constexpr float Fill = 0.94f;
/// From the car towards its camera, in the car's own frame: ahead, to its right and above, as a garage shows it.
constexpr Vec3 View{0.95f, 0.62f, 1.25f};
/// A garage page of cars a frame: the page a screen opens on fills in at once, and no frame grows long.
constexpr int CarsAFrame = 9;
/// How far the car is turned past facing the sun, so that its sides are seen in light and shade.
constexpr float TurnFromSun = 35;

constexpr float Degrees = 57.2957795f;

/// The pictures live as long as the drawing device, which lives as long as its engine: once drawn, every later scene
/// of the run shows them as they are.
struct PicturesDrawn {
    bool drawn = false;
};

/// A soft dark patch for the car to stand on: its own shadow, as these cameras draw none.
SharedTexture ShadowPatch() {
    static const SharedTexture patch = [] {
        constexpr int Size = 64;
        Image image(Size, Size);
        for (int y = 0; y < Size; y++)
            for (int x = 0; x < Size; x++) {
                float dx = (float(x) + 0.5f) / Size * 2 - 1, dy = (float(y) + 0.5f) / Size * 2 - 1;
                float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                image.SetPixel(x, y, Color(0.1f, 0.12f, 0.16f, std::min(1.f, edge * 2.2f) * 0.75f));
            }
        return std::make_shared<Texture>(std::move(image));
    }();
    return patch;
}

Bounds ModelBounds(const SceneObject& model) {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>())
        bounds.Add(renderer->WorldBounds());
    return bounds;
}

/// How far back the camera has to stand to see the whole box inside the cell.
float FittingDistance(const Bounds& bounds, Vec3 forward, float aspect) {
    Vec3 right = Normalized(glm::cross(Axis::Up, forward)), up = glm::cross(forward, right);
    float tanV = std::tan(FieldOfView / 2 / Degrees) * Fill, tanH = tanV * aspect;
    Vec3 half = bounds.Size() / 2.f;
    float distance = 0;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f}) {
                Vec3 p = Vec3(sx, sy, sz) * half;
                float depth = glm::dot(p, forward);
                distance = std::max(
                    {distance, std::abs(glm::dot(p, right)) / tanH - depth, std::abs(glm::dot(p, up)) / tanV - depth});
            }
    return distance;
}

}  // namespace

CarPictureStudio::~CarPictureStudio() = default;

void CarPictureStudio::OnFrame() {
    if (_drawn) return;
    if (PerEngine<PicturesDrawn>().drawn && !_probe) {
        _drawn = true;
        return;
    }
    if (_probe) {
        if (!_probe->collected) return;
        // Out of this frame's drawing at once; destruction waits for the frame's end.
        _stage->SetActive(false);
        _stage->Destroy();
        _probe = {};
        if (_next < CarCount()) return SetOut();
        _drawn = PerEngine<PicturesDrawn>().drawn = true;
        return;
    }
    // Nothing is drawn until a screen first shows a picture: a run that never opens one holds no atlas and spends no
    // frames on it.
    if (!CarPictures::Atlas()->IsWanted()) return;
    Graphics& graphics = Graphics::Current();
    if (graphics.HasDevice() && graphics.ActiveSun()) SetOut();
}

void CarPictureStudio::OnDestroy() {
    if (_stage) _stage->Destroy();
}

void CarPictureStudio::SetOut() {
    SceneObject& stage = Scenes::NewObject("Car picture stage");
    stage.SetPosition(StageAt);
    _stage = stage;
    _probe = stage.Add<StudioProbe>();

    // Each car is framed square to its own axes, then turned with its camera to take the sun on the side it shows.
    Vec3 toSun = -Graphics::Current().ActiveSun()->Direction();
    float yaw = std::atan2(toSun.x, toSun.z) * Degrees - std::atan2(View.x, View.z) * Degrees + TurnFromSun;
    const Vec3 forward = -Normalized(View);
    const float aspect = float(CarPictures::CellWidth) / float(CarPictures::CellHeight);

    int index = 0;
    const int end = _next + CarsAFrame;
    for (const CarGroup& group : Groups())
        for (const CarDesign& design : group.cars) {
            if (index < _next || index >= end) {
                index++;
                continue;
            }
            const int column = index % CarPictures::Columns, row = index / CarPictures::Columns;
            SceneObject& spot = stage.AddChild(design.name, {Spacing * float(column), 0, Spacing * float(row)});
            SceneObject& model = Instantiate(ModelOf(design), spot);

            SceneObject& patch = spot.AddChild("Shadow", {0, 0.02f, 0});
            patch.SetLocalEulerAngles({90, 0, 0});
            auto& shadow =
                patch.Add<SpriteRenderer>(ShadowPatch(), Vec2(design.shape.width + 0.4f, design.shape.length + 0.4f));
            shadow.faceCamera = false;

            Bounds bounds = ModelBounds(model);
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f}) bounds.Add(patch.ToWorld(Vec3(shadow.size * Vec2(sx, sy), 0)));
            float distance = FittingDistance(bounds, forward, aspect);
            SceneObject& eye = spot.AddChild("Camera");
            eye.SetPosition(bounds.Centre() - forward * distance);
            eye.LookAt(bounds.Centre());
            auto& camera = eye.Add<Camera>();
            camera.fieldOfView = FieldOfView;
            camera.nearClip = std::max(0.3f, distance - 12);
            camera.farClip = distance + 12;
            camera.layerMask = MaskOf(StudioLayer);
            camera.clearColor = CarPictures::Backdrop;
            camera.fog = false;
            camera.shadows = false;
            camera.target = CarPictures::Atlas();
            camera.viewport = CarPictures::Cell(index);
            spot.SetLocalEulerAngles({0, yaw, 0});
            index++;
        }
    _next = std::min(end, index);
    stage.SetLayerWithChildren(StudioLayer);
}

int CarPictureStudio::CarCount() {
    int count = 0;
    for (const CarGroup& group : Groups()) count += int(group.cars.size());
    return count;
}

}  // namespace content::cars
