// Builds small scenes of the content kit and draws them offscreen into pictures under the temporary folder, to be
// looked at; the checks here hold whatever the art. Needs OpenGL ES 3; without it these tests are skipped.
#include <fmt/format.h>

#include <filesystem>

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/materials.h"
#include "content/kit/monument.h"
#include "content/kit/palette.h"
#include "content/kit/person_builder.h"
#include "content/kit/person_clips.h"
#include "content/kit/road_pieces.h"
#include "content/kit/street_furniture.h"
#include "content/kit/walk_up.h"
#include "content/showcase/cab_driver.h"
#include "content/showcase/showcase.h"
#include "content/widgets/counter_pill.h"
#include "content/widgets/panel.h"
#include "content/widgets/progress_bar.h"
#include "content/widgets/text.h"
#include "content/widgets/thick_button.h"
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "kit_street_corner.h"
#include "render_test_window.h"
#include "support/engine_test.h"

using namespace kit;

namespace {

// Draws small scenes of the kit offscreen, saves each as a picture, and checks a few pixels and
// sizes that should hold whatever the art looks like. SetUp lights an otherwise empty world and
// lays the ground; a test then builds its models under the gallery object, places a camera and
// calls Shoot, which steps, captures and saves. Points in the scene are turned into pixels through
// that same camera, so they have to be worked out before it is moved for another shot.
class GalleryTest : public OffscreenDrawing<EngineTest> {
protected:
    void SetUp() override {
        OffscreenDrawing::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be noticed here
        // before anything is built.
        if (IsSkipped()) return;
        SceneObject& sun = Scenes::NewObject("Sun");
        sun.SetLocalEulerAngles({55, 120, 0});
        sun.Add<Sun>();
        Scenes::NewObject("Fog").Add<Fog>().start = 70;
        world = &Scenes::NewObject("World");
        // A slab 0.2 thick at y -0.45 keeps its top below height 0, where the models stand, so the
        // two do not share a surface.
        world->Add<MeshRenderer>(Share(MeshKit::Box({600, 0.2f, 600}, palette::Pavement.Darker(0.05f))),
                                 materials::Plain(), true);
        world->SetPosition({0, -0.45f, 0});
        // From here on the pointer means the gallery's parent object, no longer the ground.
        // Switching it off hides what a test built under it and leaves the ground, sun and fog
        // alone.
        world = &Scenes::NewObject("Gallery");
    }

    // Each call makes another camera tagged as the main one, so a test calls it once and moves the
    // returned camera for further shots.
    Camera& LookFrom(Vec3 from, Vec3 at, float fieldOfView = 40) {
        SceneObject& eye = Scenes::NewObject("Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition(from);
        eye.LookAt(at);
        auto& camera = eye.Add<Camera>();
        camera.fieldOfView = fieldOfView;
        camera.farClip = 260;
        camera.clearColor = palette::Sky;
        return camera;
    }

    /// Draws the frame into a picture file named after the shot, and gives it back.
    Image Shoot(std::string_view name) {
        // The scene moves on by one step with every shot, which matters to tests that time a pose
        // or a moving car.
        Step();
        // Nothing steps between the capture and the saved shot, so the pixels checked and the
        // picture on disk come from the same moment.
        Image image = graphics.Capture();
        auto file = std::filesystem::temp_directory_path() / fmt::format("fareloop-kit-{}.png", name);
        graphics.Shot(file);
        return image;
    }

    // Screen points count y from the bottom and image rows from the top: in a picture 960 high, y
    // 0 is row 959 and y 959 is row 0. Nothing is clamped, so the point must lie inside the
    // picture.
    static Color PixelAt(const Image& image, Vec3 screen) {
        return image.Pixel(int(screen.x), image.height - 1 - int(screen.y));
    }

    // The spread between the strongest and weakest channel as a share of the strongest: (1, 0.75,
    // 0.25) gives 0.75 and any grey gives 0. Black returns 0 early, which avoids dividing by zero.
    static float Saturation(Color c) {
        float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        return high > 0 ? (high - low) / high : 0;
    }

    CarModel BuildCorner() { return BuildStreetCorner(*world); }

    SceneObject* world = nullptr;
};

}  // namespace

TEST_F(GalleryTest, TheStreetCornerFromTheDriversCameraShowsTheCabAsTheBrightestThing) {
    Screen::Resize(540, 960);
    CarModel cab = BuildCorner();
    Camera& camera = LookFrom(cab.root->Position() + Vec3(0, 22, -15), cab.root->Position() + Vec3(0, 0, 5), 48);
    StepSeconds(0.5f);
    Image image = Shoot("street");
    Color onCab = PixelAt(image, camera.WorldToScreen(cab.root->Position() + Vec3(0, 1.0f, 0.3f)));
    EXPECT_GT(Saturation(onCab), 0.6f) << "the cab reads as a strong yellow";
    // Saturation alone would also pass for a strong blue; red well above blue rules that out.
    EXPECT_GT(onCab.r, onCab.b + 0.4f);
    Vec3 onScreen = camera.WorldToScreen(cab.root->Position());
    EXPECT_LT(onScreen.y, 960 / 2.f) << "the cab sits in the lower part of the picture";

    // A second picture from the pavement's height, to see the fronts.
    camera.Owner().SetPosition({6.5f, 3.5f, -8});
    camera.Owner().LookAt({-4, 4, 20});
    Shoot("street-low");
}

TEST_F(GalleryTest, CarsOfEverySilhouetteStandOnTheirWheels) {
    Screen::Resize(1280, 720);
    std::vector<CarModel> cars;
    float x = -7.5f;
    // The four cars stand 5 apart, at x -7.5, -2.5, 2.5 and 7.5, centred on the middle of the
    // view.
    for (const CarShape& shape : {Cars::Cab(), Cars::Hatchback(), Cars::Saloon(), Cars::Van()}) {
        cars.push_back(BuildCar(*world, shape.name, shape, {x, 0, 0}));
        cars.back().root->SetLocalEulerAngles({0, -35, 0});
        x += 5;
    }
    // Lights are built switched off, so the first car's are turned on here to show up in the front
    // and back pictures.
    cars[0].leftLight->SetActive(true);
    cars[0].rightLight->SetActive(true);
    cars[0].frontLeftLight->SetActive(true);
    cars[0].frontRightLight->SetActive(true);
    Camera& camera = LookFrom({-3, 9, -15}, {0, 0.6f, 0}, 40);
    Shoot("cars");
    // From behind, where the game's camera sits.
    camera.Owner().SetPosition({2, 8, 14});
    camera.Owner().LookAt({0, 0.6f, 0});
    Shoot("cars-back");
}

TEST_F(GalleryTest, PeopleWalkWaveStandAndTumble) {
    Screen::Resize(1280, 720);
    // The list repeats every four people. The null entry sets no flag, so the third and seventh
    // person simply stand.
    const char* clips[] = {PersonClips::Walking, PersonClips::Waving, nullptr, PersonClips::Dead};
    for (int i = 0; i < 8; i++) {
        // Fixed seeds 20 to 27 give the same eight people on every run, spaced evenly from x -6.3
        // to 6.3.
        PersonModel person =
            BuildPerson(*world, "Person", PersonLook::FromSeed(std::uint64_t(i) + 20), {-6.3f + float(i) * 1.8f, 0, 0});
        // The angles cycle through 155, 180 and 205 degrees. As the clips cycle by four, the two
        // people sharing a clip are seen from different sides.
        person.root->SetLocalEulerAngles({0, 180 + float(i % 3 - 1) * 25, 0});
        Animator& animator = PersonClips::Animate(person);
        if (clips[i % 4]) animator.SetBool(clips[i % 4], true);
    }
    LookFrom({0, 3.5f, -11}, {0, 1.1f, 0}, 42);
    StepSeconds(0.4f);
    Shoot("people");
}

TEST_F(GalleryTest, TheMonumentStandsOverTheEndOfTheRoad) {
    Screen::Resize(540, 960);
    RoadPieces::Straight(*world, "Road", {.length = 50});
    // The road ends at z 50, so the statue stands 20 beyond it.
    BuildTorchStatue(*world, "Monument", {0, 0, 70});
    Camera& camera = LookFrom({0, 22, -12}, {0, 6, 50}, 48);
    Shoot("monument");
    camera.Owner().SetPosition({-16, 9, 44});
    camera.Owner().LookAt({0, 12, 70});
    Shoot("monument-near");
}

TEST_F(GalleryTest, AResultPanelOverTheStreetHasThickButtonsACounterAndABar) {
    Screen::Resize(540, 960);
    CarModel cab = BuildCorner();
    LookFrom(cab.root->Position() + Vec3(0, 22, -15), cab.root->Position() + Vec3(0, 0, 5), 48);

    SceneObject& canvas = Scenes::NewObject("Screen");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    widgets::CashCounter(canvas, "Cash", {.value = "1,250"});
    widgets::Label(canvas, "LEVEL 12", widgets::TextStyle::Title,
                   {.anchor = widgets::Anchor::Top, .size = {800, 150}, .position = {0, -200}});
    widgets::ProgressBar(canvas, "Progress", {.position = {0, -380}, .value = 0.62f});
    SceneObject& panel = widgets::Panel(canvas, "Panel", {.size = {900, 900}, .position = {0, -80}});
    widgets::Label(
        panel, "COMPLETE!", widgets::TextStyle::Heading,
        {.anchor = widgets::Anchor::Top, .size = {760, 130}, .position = {0, -50}, .color = Color::Hex(0xffc21a)});
    widgets::Label(panel, "<sprite name=\"bill\"> 350", widgets::TextStyle::Heading,
                   {.anchor = widgets::Anchor::Top,
                    .size = {760, 120},
                    .position = {0, -200},
                    .color = widgets::palette::TextDark,
                    .outline = false});
    ::Button& ad =
        widgets::Button(panel, "Triple", {.kind = widgets::ButtonKind::Ad, .text = "x3", .position = {0, 40}});
    ::Button& go =
        widgets::Button(panel, "Next", {.kind = widgets::ButtonKind::Go, .text = "NEXT", .position = {0, -170}});
    ::Button& no = widgets::Button(panel, "No thanks",
                                   {.kind = widgets::ButtonKind::Decline,
                                    .text = "No, thanks",
                                    .anchor = widgets::Anchor::Bottom,
                                    .size = {420, 130},
                                    .position = {0, 30}});
    Step();
    for (::Button* button : {&ad, &go, &no}) {
        Vec2 size = button->Owner().Get<RectTransform>()->Size();
        // The smaller side is what counts: a button of 420 by 130 is judged by its 130.
        EXPECT_GE(std::min(size.x, size.y), widgets::MinTouchSize) << button->Owner().Name();
    }
    Image image = Shoot("screen");
    // The centre comes as an optional; value() throws if there is none, which fails the test
    // instead of reading a wrong pixel.
    Vec2 middle = UiSystem::Current().ScreenCenterOf(go.Owner()).value();
    // Sampled 90 pixels to the right of the centre and 8 above it, since the centre itself may lie
    // on the lettering.
    Color face = image.Pixel(int(middle.x) + 90, image.height - 1 - int(middle.y) - 8);
    EXPECT_GT(face.g, face.r + 0.2f) << "the go-on button is green";
}

TEST_F(GalleryTest, TheTestStreetIsAFirstCityStreetBuiltFromTheKit) {
    Screen::Resize(540, 960);
    // The showcase brings its own street and camera, so the gallery object is put out of the way
    // and LookFrom is not called.
    world->SetActive(false);
    Showcase::Build(Scenes::Active(), {});
    // The cards' pictures are left out: drawing the picture stage and then stopping the device leaves an allocation
    // of the software GL driver's behind, which the leak checker reports. The street is what this picture is for.
    Scenes::FindObject("Picture stage")->SetActive(false);
    StepSeconds(0.5f);
    Image image = Shoot("showcase");
    Ref<Camera> camera = Camera::Main();
    SceneObject& cab = Scenes::FindComponent<CabDriver>()->Owner();
    // The point is given in the cab's own space, 1.5 ahead of its origin, so it stays on the
    // bonnet wherever the cab has got to after half a second.
    Color onCab = PixelAt(image, camera->WorldToScreen(cab.ToWorld({0, 0.95f, 1.5f})));
    EXPECT_GT(Saturation(onCab), 0.6f) << "the cab's bonnet is a strong yellow";
}
