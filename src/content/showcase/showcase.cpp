#include "content/showcase/showcase.h"

#include "content/kit/materials.h"
#include "content/kit/person_builder.h"
#include "content/kit/person_clips.h"
#include "content/kit/street_furniture.h"
#include "content/kit/walk_up.h"
#include "content/showcase/cab_driver.h"
#include "content/showcase/palette.h"
#include "content/showcase/pavement_walker.h"
#include "content/showcase/showcase_director.h"
#include "content/showcase/street_prop.h"
#include "content/showcase/toy_models.h"
#include "engine/animation/animator.h"
#include "engine/animation/limb_poses.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/stock_sounds.h"
#include "engine/path/path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"

using MeshKit::Pose;

namespace Showcase {
namespace {

/// The layer of the turntable that only the picture camera sees.
constexpr int PictureLayer = 8;
constexpr float StreetStart = -40, StreetEnd = 260;
constexpr float RoadHalfWidth = 4;
/// Trees stand along the pavements from this far after the street's start, this far apart.
constexpr float TreeOffset = 4, TreeSpacing = 11;

/// The kit's own, so that the street and the kit's models merge into the same draws.
SharedMaterial Plain() {
    return kit::materials::Plain();
}

/// Lane markings lie on the asphalt; the depth bias keeps them on top without a gap under them.
SharedMaterial Paint() {
    static const SharedMaterial material = Share(Material{.depthBias = 4});
    return material;
}

void AddScenery(SceneObject& parent, std::string name, Mesh mesh, Vec3 position, float yaw = 0,
                const SharedMaterial& material = Plain()) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    object.SetLocalEulerAngles({0, yaw, 0});
    object.Add<MeshRenderer>(Share(std::move(mesh)), material, true);
}

void BuildRoad(SceneObject& street) {
    float length = StreetEnd - StreetStart, middle = (StreetStart + StreetEnd) / 2;
    AddScenery(street, "Ground", MeshKit::Quad({700, 700}, palette::Grass), {0, -0.12f, middle});
    AddScenery(street, "Asphalt", MeshKit::Box({RoadHalfWidth * 2, 0.1f, length}, palette::Asphalt),
               {0, -0.05f, middle});

    // Markings: dashes down the middle, solid edges, a zebra crossing with its stop lines.
    Mesh markings;
    for (float z = StreetStart; z < StreetEnd; z += 6)
        MeshKit::Append(markings, {MeshKit::Quad({0.18f, 3}, palette::LaneWhite), Pose({0, 0, z})});
    for (float side : {-1.f, 1.f})
        MeshKit::Append(markings, {MeshKit::Quad({0.14f, length}, palette::LaneWhite),
                                   Pose({side * (RoadHalfWidth - 0.35f), 0, middle})});
    for (float crossing : {38.f, 128.f}) {
        for (float x = -3.2f; x <= 3.3f; x += 0.9f)
            MeshKit::Append(markings, {MeshKit::Quad({0.5f, 3.2f}, palette::LaneWhite), Pose({x, 0, crossing})});
        for (float side : {-1.f, 1.f})
            MeshKit::Append(markings, {MeshKit::Quad({RoadHalfWidth - 0.4f, 0.35f}, palette::LaneWhite),
                                       Pose({side * RoadHalfWidth / 2, 0, crossing - side * 2.6f})});
    }
    AddScenery(street, "Markings", std::move(markings), {0, 0.002f, 0}, 0, Paint());

    // Kerbs are swept along the road's edges; pavements sit between them and the houses.
    const Vec2 kerb[] = {{-0.15f, -0.05f}, {-0.15f, 0.16f}, {0.15f, 0.16f}, {0.15f, -0.05f}};
    for (float side : {-1.f, 1.f}) {
        const Vec3 edge[] = {{side * (RoadHalfWidth + 0.15f), 0, StreetStart},
                             {side * (RoadHalfWidth + 0.15f), 0, StreetEnd}};
        AddScenery(street, "Kerb",
                   MeshKit::Extrude({.profile = kerb, .path = edge, .color = palette::Kerb, .capEnds = true}), {});
        AddScenery(street, "Pavement", MeshKit::Box({3.4f, 0.14f, length}, palette::Pavement),
                   {side * (RoadHalfWidth + 1.85f), 0.07f, middle});
    }
}

void BuildHouses(SceneObject& street) {
    constexpr float Pavement = 0.14f;
    int style = 0;
    for (float side : {-1.f, 1.f}) {
        float z = StreetStart;
        while (z < StreetEnd) {
            float width = 7 + float((style * 7) % 4);
            int floors = 2 + (style * 5) % 3;
            // Fronts face the road: a positive yaw turns +z towards +x, so walk-ups on the right turn their front
            // (-z) towards -x with a quarter turn to the right.
            float yaw = side > 0 ? 90 : -90;
            kit::BuildWalkUp(street, "House", {.width = width, .depth = 9, .floors = floors, .style = style},
                             {side * (RoadHalfWidth + 3.6f), 0, z + width / 2}, yaw);
            z += width + 1.2f;
            style++;
        }
        for (float treeZ = StreetStart + TreeOffset; treeZ < StreetEnd; treeZ += TreeSpacing)
            kit::StreetFurniture::Tree(street, {side * (RoadHalfWidth + 1.4f), Pavement, treeZ}, int(treeZ));
        for (float lampZ = StreetStart + 9; lampZ < StreetEnd; lampZ += 22)
            kit::StreetFurniture::Lamp(street, {side * (RoadHalfWidth + 0.7f), Pavement, lampZ}, side > 0 ? 180 : 0);
        for (float benchZ = StreetStart + 15; benchZ < StreetEnd; benchZ += 33)
            kit::StreetFurniture::Bench(street, {side * (RoadHalfWidth + 2.7f), Pavement, benchZ}, side > 0 ? 90 : -90);
    }
}

SceneObject& BuildCab(SceneObject& parent, std::string name, Vec3 position, std::vector<Ref<SceneObject>>* wheels) {
    SceneObject& cab = parent.AddChild(std::move(name), position);
    cab.Add<MeshRenderer>(Share(ToyModels::CabBody()), Plain());
    static const SharedMesh wheel = Share(ToyModels::Wheel());
    for (float side : {-1.f, 1.f})
        for (float end : {-1.f, 1.f}) {
            SceneObject& spinner = cab.AddChild(
                "Wheel", {side * ToyModels::WheelTrack, ToyModels::WheelRadius, end * ToyModels::WheelBase});
            // The left wheels are the right ones mirrored, hub outwards.
            spinner.SetLocalScale({side, 1, 1});
            spinner.Add<MeshRenderer>(wheel, Plain());
            if (wheels) wheels->emplace_back(spinner);
        }
    return cab;
}

/// The cab's route: up the left lane, across into the right one round the first crossing, and back before the
/// second, so the road has its bends. The cab starts over at the end.
Path& BuildRoute(SceneObject& street) {
    BezierPath route({{-2, 0, 0}, {-2, 0, 26}, {2, 0, 46}, {2, 0, 78}, {-2, 0, 98}, {-2, 0, 150}});
    return street.AddChild("Route").Add<Path>(std::move(route), PathSpace::World);
}

/// The cab that the finger drives: a kinematic body moved along the route, with its box and its engine.
CabDriver& BuildDrivenCab(SceneObject& street, Path& route) {
    std::vector<Ref<SceneObject>> wheels;
    SceneObject& cab = BuildCab(street, "Cab", route.FirstAnchorInWorld(), &wheels);
    auto& body = cab.Add<Rigidbody>();
    body.SetMass(1200);
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& box = cab.AddChild("Body box").Add<Collider>();
    box.SetCenter({0, 0.9f, 0});
    box.SetSize({1.9f, 1.3f, 4.1f});
    auto& engine = cab.Add<EngineSound>();
    engine.SetVolume(0.3f);
    auto& driver = cab.Add<CabDriver>();
    driver.route = route;
    driver.wheels = std::move(wheels);
    driver.engine = engine;
    return driver;
}

/// Cones and a bin on the cab's way, standing on the road's solid ground, and the bits they throw in a crash.
void BuildProps(SceneObject& street, ShowcaseDirector& director, CabDriver& driver) {
    auto& ground = street.AddChild("Road bed", {0, -0.5f, (StreetStart + StreetEnd) / 2}).Add<Collider>();
    ground.SetSize({40, 1, StreetEnd - StreetStart});

    auto& debris = street.AddChild("Debris").Add<ParticleSystem>();
    debris.playOnEnable = false;
    debris.burst = 36;
    debris.spreadDegrees = 60;
    debris.startColor = palette::PanelWhite;
    debris.endColor = Color::Hex(0xff6a1f).WithAlpha(0);
    debris.lifetime = {0.6f, 1.0f};
    debris.speed = {4, 8};
    debris.size = {0.3f, 0.5f};
    debris.endSize = 0.5f;

    static const SharedMesh cone = Share(ToyModels::TrafficCone());
    static const SharedMesh bin = Share(ToyModels::Bin());
    static const std::shared_ptr<const AudioClip> knock = StockSounds::Bump(), thud = StockSounds::Crash();
    struct Placing {
        float distance;
        float side;
        bool isBin;
    };
    const VertexPath& route = driver.route->Vertices();
    for (auto [distance, side, isBin] :
         {Placing{22, 0, false}, {62, -0.6f, false}, {62, 0.6f, false}, {88, 0.9f, true}, {128, 0, false}}) {
        Vec3 at = route.PointAtDistance(distance) +
                  glm::normalize(glm::cross(route.DirectionAtDistance(distance), Axis::Up)) * -side;
        SceneObject& prop = street.AddChild(isBin ? "Bin" : "Cone", at);
        prop.SetLocalScale(1.3f);
        prop.Add<MeshRenderer>(isBin ? bin : cone, Plain());
        auto& box = prop.Add<Collider>();
        box.SetSize(isBin ? Vec3(0.6f, 1, 0.7f) : Vec3(0.5f, 0.75f, 0.5f));
        box.SetCenter({0, box.Size().y / 2, 0});
        auto& body = prop.Add<Rigidbody>();
        body.SetMass(isBin ? 6 : 3);
        body.SetUseGravity(true);
        body.SetDrag(0.2f);
        auto& answer = prop.Add<StreetProp>();
        answer.burst = debris;
        answer.sound = director.sounds;
        answer.knock = knock;
        answer.thud = thud;
        director.props.emplace_back(answer);
    }
}

/// Someone on the left pavement, walking up and down and waving at the cab as it comes by.
void BuildWalker(SceneObject& street, SceneObject& cab) {
    kit::PersonLook look = kit::PersonLook::FromSeed(7);
    look.shirt = Color::Hex(0xe84a5f);
    kit::PersonModel person = kit::BuildPerson(street, "Walker", look, {-RoadHalfWidth - 2.1f, 0.14f, 34});
    // A little larger than life, so that a wave reads from the cab's camera.
    person.root->SetLocalScale(1.5f);
    auto& stroll = person.root->Add<PavementWalker>();
    stroll.animator = kit::PersonClips::Animate(person);
    stroll.cab = cab;
    stroll.fromZ = 30;
    stroll.toZ = 52;
}

/// The sounds that belong to no place, and the road's quiet loop under everything.
void BuildSounds(ShowcaseDirector& director) {
    auto& sounds = director.Owner().Add<AudioSource>();
    director.sounds = sounds;
    // Sounds are rendered once and shared by every street built.
    static const std::shared_ptr<const AudioClip> click = StockSounds::Click(), chime = StockSounds::Chime(),
                                                  road = StockSounds::RoadLoop();
    director.click = click;
    director.chime = chime;
    auto& loop = director.Owner().AddChild("Road loop").Add<AudioSource>();
    loop.SetClip(road);
    loop.SetLoop(true);
    loop.SetVolume(0.18f);
    loop.playOnEnable = true;
}

/// A round marker with a ring, drawn once.
SharedTexture MarkerTexture() {
    constexpr int Size = 64;
    Image image(Size, Size);
    for (int y = 0; y < Size; y++)
        for (int x = 0; x < Size; x++) {
            float dx = (float(x) + 0.5f) / Size * 2 - 1, dy = (float(y) + 0.5f) / Size * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float alpha = Clamp01((1 - r) * 20);
            Color color = r > 0.72f ? palette::PanelWhite : r > 0.3f ? Color::Hex(0xff7a2f) : palette::PanelWhite;
            image.SetPixel(x, y, color.WithAlpha(alpha));
        }
    return std::make_shared<Texture>(std::move(image), TextureFilter::Linear, true);
}

SceneObject& AddElement(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
    SceneObject& element = parent.AddChild(std::move(name));
    element.Add<RectTransform>().Anchor(anchor, size, position);
    return element;
}

UiImage& AddPanel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, Color color) {
    auto& panel = AddElement(parent, std::move(name), anchor, size, position).Add<UiImage>();
    panel.color = color;
    panel.cornerRadius = 40;
    return panel;
}

/// The screen over the street: the cab's picture and its live model in two cards, and the mirror button.
void BuildHud(Scene& scene, ShowcaseDirector& director, SceneObject& turntable, Camera& pictureCamera) {
    SceneObject& hud = scene.Add("HUD");
    hud.Add<RectTransform>();
    hud.Add<Canvas>();

    // Left: the picture the second camera rendered. Right: the same cab drawn live between the UI's elements.
    UiImage& pictureCard = AddPanel(hud, "Picture card", {0, 1}, {380, 380}, {230, -240}, palette::PanelWhite);
    pictureCard.shadowColor = Colors::Black.WithAlpha(0.25f);
    auto& picture = AddElement(pictureCard.Owner(), "Picture", {0.5f, 0.5f}, {340, 340}, {}).Add<UiImage>();
    picture.texture = director.picture;
    UiImage& modelCard = AddPanel(hud, "Model card", {1, 1}, {380, 380}, {-230, -240}, Color::Hex(0xd9f2ff));
    modelCard.shadowColor = Colors::Black.WithAlpha(0.25f);
    auto& model = AddElement(modelCard.Owner(), "Model", {0.5f, 0.5f}, {340, 340}, {}).Add<UiModel>();
    model.model = turntable;
    model.camera = pictureCamera;

    // The bills taken so far, between the two cards: a green bill and the count beside it.
    UiImage& counterCard = AddPanel(hud, "Counter", {0.5f, 1}, {230, 130}, {0, -110}, palette::PanelWhite);
    counterCard.shadowColor = Colors::Black.WithAlpha(0.25f);
    counterCard.cornerRadius = 36;
    UiImage& bill = AddPanel(counterCard.Owner(), "Bill", {0, 0.5f}, {70, 44}, {58, 0}, palette::Bill);
    bill.cornerRadius = 8;
    auto& count = AddElement(counterCard.Owner(), "Count", {0.5f, 0.5f}, {120, 110}, {40, 0}).Add<Label>("0");
    count.settings.size = 72;
    count.outlineWidth = 5;
    count.outlineColor = palette::Outline;
    director.counter = count;
    director.counterCard = counterCard.Owner();

    // The thick button: a darker lower edge, and a face above it that sinks while it is pressed.
    SceneObject& button = AddElement(hud, "Mirror", {0.5f, 0}, {560, 180}, {0, 190}).Add<UiImage>().Owner();
    button.Get<UiImage>()->color = palette::ButtonGreen.Darker(0.3f);
    button.Get<UiImage>()->cornerRadius = 50;
    button.Get<UiImage>()->shadowColor = Colors::Black.WithAlpha(0.2f);
    UiImage& face = AddPanel(button, "Face", {0.5f, 0.5f}, {560, 164}, {0, 8}, palette::ButtonGreen);
    face.cornerRadius = 50;
    auto& label = AddElement(face.Owner(), "Label", {0.5f, 0.5f}, {520, 140}, {}).Add<Label>("MIRROR");
    label.settings.size = 72;
    label.outlineWidth = 5;
    label.outlineColor = palette::Outline;
    auto& tap = button.Add<Button>();
    tap.face = face.Owner().Get<RectTransform>();
    Ref<ShowcaseDirector> owner = director;
    tap.onClick.Add(director, [owner] { owner->ToggleMirror(); });
    director.mirrorButton = button;
    director.mirrorFace = face;
}

}  // namespace

void Build(Scene& scene, Options options) {
    SceneObject& world = scene.Add("Street");
    BuildRoad(world);
    BuildHouses(world);

    SceneObject& sun = scene.Add("Sun");
    sun.SetLocalEulerAngles({60, 100, 0});
    sun.Add<Sun>();
    scene.Add("Fog").Add<Fog>().start = 45;

    SceneObject& directorObject = scene.Add("Director");
    auto& director = directorObject.Add<ShowcaseDirector>();
    BuildSounds(director);
    CabDriver& driver = BuildDrivenCab(world, BuildRoute(world));
    director.driver = driver;
    BuildProps(world, director, driver);
    BuildWalker(world, driver.Owner());

    SceneObject& eye = scene.Add("Main Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 48;
    camera.farClip = 130;
    camera.clearColor = palette::Sky;
    camera.layerMask = AllLayers & ~MaskOf(PictureLayer);
    camera.mirrored = options.mirrored;
    director.camera = camera;
    eye.SetPosition(driver.Owner().Position() + director.cameraOffset);
    eye.LookAt(driver.Owner().Position() + Vec3(0, 0, director.lookAhead));

    // The guide line runs on the road ahead of the cab, fading out.
    auto& guide = world.AddChild("Guide").Add<LineRenderer>();
    guide.alignment = LineAlignment::Flat;
    guide.width = 0.7f;
    guide.gradient = Gradient(palette::Guide.WithAlpha(0.9f), palette::Guide.WithAlpha(0));
    director.guide = guide;

    // Pick-up markers float over the pavement between the trees, turned to the camera.
    SharedTexture marker = MarkerTexture();
    for (float z : {TreeSpacing * 5.5f, TreeSpacing * 9.5f, TreeSpacing * 13.5f}) {
        SceneObject& sprite = world.AddChild("Marker", {-RoadHalfWidth - 1.6f, 2.4f, StreetStart + TreeOffset + z});
        sprite.Add<SpriteRenderer>(marker, Vec2(1.4f));
    }

    // Bills burst from the road and are steered into the cab.
    auto& bills = world.AddChild("Bills").Add<ParticleSystem>();
    bills.playOnEnable = false;
    bills.burst = 18;
    bills.startColor = palette::Bill;
    bills.endColor = palette::Bill.Lighter(0.3f);
    bills.lifetime = {1.4f, 1.6f};
    bills.speed = {3, 6};
    bills.size = {0.35f, 0.5f};
    bills.endSize = 0.8f;
    director.bills = bills;

    // The cab's twin on a turntable far away, which only the picture camera sees.
    SceneObject& stage = scene.Add("Picture stage", {1000, 0, 0});
    stage.SetLayer(PictureLayer);
    SceneObject& turntable = stage.AddChild("Turntable");
    BuildCab(turntable, "Cab", {}, nullptr);
    turntable.SetLayerWithChildren(PictureLayer);
    director.turntable = turntable;
    SceneObject& pictureEye = stage.AddChild("Picture Camera", {0, 3.2f, -6.5f});
    pictureEye.LookAt(stage.Position() + Vec3(0, 0.7f, 0));
    auto& pictureCamera = pictureEye.Add<Camera>();
    pictureCamera.fieldOfView = 35;
    pictureCamera.layerMask = MaskOf(PictureLayer);
    pictureCamera.clearColor = Color::Hex(0xffe9a8);
    pictureCamera.fog = false;
    pictureCamera.shadows = false;
    pictureCamera.target = director.picture = Texture::RenderTarget(256, 256);

    // The live model on the HUD is seen by a camera of its own that draws only through the UI.
    SceneObject& modelEye = stage.AddChild("Model Camera", {0, 2.4f, 6.5f});
    modelEye.LookAt(stage.Position() + Vec3(0, 0.7f, 0));
    auto& modelCamera = modelEye.Add<Camera>();
    modelCamera.fieldOfView = 32;
    modelCamera.layerMask = MaskOf(PictureLayer);
    modelCamera.fog = false;
    modelCamera.shadows = false;
    modelCamera.SetEnabled(false);

    BuildHud(scene, director, turntable, modelCamera);
    director.SetMirrored(options.mirrored);
}

void Register(Options options) {
    Scenes::Register("Showcase", [options](Scene& scene) { Build(scene, options); });
}

}  // namespace Showcase
