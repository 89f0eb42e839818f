/*
 * Walks the catalogue of player cars from `content::cars::Groups()` and holds the designs to what
 * the rest of the game needs of them. Headless tests compare it with the skin service, put the
 * skins on a car standing on a laid route, and measure the meshes of the models. Two further tests
 * draw offscreen: one has the studio fill the picture atlas and reads its pixels back, the other
 * poses three cars with their tricks playing. A design's place in the catalogue serves as a key,
 * since group and index select a skin and the running count over all groups gives the atlas cell.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "collection/skins/character_skins_manager.h"
#include "content/car/player_car.h"
#include "content/cars/car_picture_studio.h"
#include "content/cars/car_pictures.h"
#include "content/cars/player_car_catalogue.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/mesh_checks.h"
#include "content/render_test_window.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_object.h"
#include "framework/register_types.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/car_on_level.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/formula_car_interaction.h"
#include "gameplay/car/main_car_setter_ability.h"
#include "gameplay/car/register_car_types.h"
#include "gameplay/police/register_police_types.h"
#include "gameplay/risky_moment/register_risky_moment_types.h"
#include "gameplay/skid_marks/register_skid_marks_types.h"
#include "support/engine_test.h"

using namespace Gameplay::Player;
using content::cars::CarDesign;
using content::cars::Trick;

namespace {

/// The lowest point of everything drawn under `object`.
float Bottom(const SceneObject& object) {
    // Starts empty and grows by each renderer found, so `min.y` means something only when `object`
    // has at least one drawn mesh below it.
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>())
        bounds.Add(renderer->WorldBounds());
    return bounds.min.y;
}

/// The height of the lower body's top at z, from its side view.
float TopAt(const kit::CarShape& s, float z) {
    // The body is centred on z = 0 with its nose towards +z. A body 4 long runs from -2 at the
    // tail to 2 at the nose.
    float nose = s.length / 2, tail = -nose;
    // A straight slope from `noseHeight` at the tip up to `beltHeight` where the bonnet ends. With
    // length 4, a bonnet run of 1, a nose at 0.6 and a belt at 1.0, z = 1.5 gives 0.6 + 0.4 * 0.5
    // / 1 = 0.8. A run of zero never reaches the division for z up to the nose, because the
    // comparison is strict.
    if (z > nose - s.bonnetRun) return s.noseHeight + (s.beltHeight - s.noseHeight) * (nose - z) / s.bonnetRun;
    if (z < tail + s.bootRun) return s.tailHeight + (s.beltHeight - s.tailHeight) * (z - tail) / s.bootRun;
    return s.beltHeight;
}

// Registers the game's types once per test and owns the surroundings a player car is driven in.
// The drawing tests below reuse it through `OffscreenDrawing`.
class PlayerCarsTest : public EngineTest {
protected:
    PlayerCarsTest() {
        Framework::RegisterTypes();
        GameplayCar::RegisterTypes();
        GameplayPolice::RegisterTypes();
        GameplayRiskyMoment::RegisterTypes();
        GameplaySkidMarks::RegisterTypes();
        // Made in the constructor's body, not in an initialiser, so it comes after all the
        // registrations above.
        surroundings = std::make_unique<CarSurroundings>();
    }

    // As a member of the derived fixture this is destroyed before the `EngineTest` base, so the
    // engine outlives the surroundings.
    std::unique_ptr<CarSurroundings> surroundings;
};

TEST_F(PlayerCarsTest, EveryGroupHasTheCarsTheSkinServiceCountsEachOfItsOwn) {
    auto skins = content::car::Skins();
    // Rows are paired with `Groups()` by position, so they must stand in the catalogue's order,
    // and a group added there needs a row here. The pointers lead into the object `skins` holds,
    // which therefore has to stay in scope for the whole loop.
    const std::pair<const char*, const std::vector<carData>*> lists[] = {
        {"CashChar", &skins->CashUnlockCars},
        {"ChestChar", &skins->ChestUnlockCar},
        {"PercentageChar", &skins->PercentageUnlockCar},
        {"VIPChar", &skins->VipUnlockCar},
        {"RaceModeChar", &skins->RaceUnlockCar}};
    // Kept across all groups: `insert(...).second` is false for a value already present, so a
    // repeat is caught even when the two cars belong to different groups.
    std::set<std::string> names, bodies;
    std::set<const Sprite*> pictures;
    int total = 0;
    for (std::size_t g = 0; g < content::cars::Groups().size(); g++) {
        const auto& group = content::cars::Groups()[g];
        auto [name, list] = lists[g];
        EXPECT_EQ(group.name, name);
        EXPECT_EQ(int(list->size()), CharacterSkinsManager::CarsInGroup(name)) << name;
        // An assertion, not an expectation, because the loop below uses one index for both lists
        // and would run past the shorter one.
        ASSERT_EQ(list->size(), group.cars.size());
        for (std::size_t id = 0; id < list->size(); id++) {
            const CarDesign& design = group.cars[id];
            EXPECT_TRUE(names.insert(design.name).second) << design.name << " is named twice";
            EXPECT_TRUE(bodies.insert(design.shape.name).second) << design.name << " shares its body's meshes";
            ASSERT_TRUE((*list)[id].CarSprite) << design.name;
            EXPECT_TRUE(pictures.insert((*list)[id].CarSprite.Get()).second) << design.name << " shares a picture";
            EXPECT_EQ((*list)[id].CarSprite->Picture(), content::cars::CarPictures::Atlas());
            // Counted before the wheel checks, as the `continue` for open wheels would otherwise
            // leave those cars out of the total.
            total++;

            // A wheel's dark arch is a solid across the body: where it rises above the bonnet or the boot it shows
            // as a black band over them. Open wheels stand clear of the body instead.
            const kit::CarShape& s = design.shape;
            if (s.openWheels) {
                // `track` is taken from the centre line to the middle of a wheel, so the left side
                // is the wheel's inner face. A track of 0.95 with wheels 0.3 wide puts that face
                // at 0.8, which clears a body up to 1.6 wide.
                EXPECT_GT(s.track - s.wheelWidth / 2, s.width / 2) << design.name;
                continue;
            }
            // The arch is a circle 0.07 larger than the wheel, centred at axle height, and it is
            // sampled over the middle 60% of its radius to either side. For a wheel of 0.33, r is
            // 0.4: the arch tops out at 0.73 over the axle and at 0.33 + 0.32 = 0.65 where dz is
            // 0.24. The body's top at the same z must be more than 0.02 above that.
            float r = s.wheelRadius + 0.07f;
            for (float axle : {s.frontAxle, s.rearAxle})
                for (float dz = -0.6f * r; dz <= 0.6f * r; dz += 0.1f * r)
                    EXPECT_LT(s.wheelRadius + std::sqrt(r * r - dz * dz), TopAt(s, axle + dz) - 0.02f)
                        << design.name << " at " << axle + dz;
        }
    }
    // Adding or removing a car changes this number and also the count of driven cars in the next
    // test.
    EXPECT_EQ(total, 51);
    EXPECT_EQ(content::cars::Groups()[0].cars[0].shape.name, "cab") << "the starter is the cab";
}

TEST_F(PlayerCarsTest, EverySkinDrivesOnTheRoadWithThePartsTheDrivingReads) {
    // The route is straight along z, so the car's sides face along world x and the exit points
    // further down can be compared by x alone.
    surroundings->LayRoute(std::vector<Vec3>({{-1.75f, 0, 0}, {-1.75f, 0, 80}}), 2);
    Step();
    SceneObject& car = Instantiate(content::car::PlayerCar());
    Step();
    // Fetched once and used for all the skins, so both abilities must sit on the part of the car
    // that `ChangeCar` leaves in place. What changes is the model with its `CarPartControl`.
    auto& setter = *car.GetInChildren<MainCarSetterAbility>();
    auto& view = *car.GetInChildren<CarViewAbility>();
    int driven = 0, doorsSwung = 0;
    for (const auto& group : content::cars::Groups())
        for (std::size_t id = 0; id < group.cars.size(); id++) {
            const CarDesign& design = group.cars[id];
            SCOPED_TRACE(design.name);
            // `ChangeCar` takes no argument, so the choice has to be stored with the skin service
            // before the call. The step after it gives the old model a frame to go, which the
            // count of one `CarPartControl` then confirms.
            surroundings->skins->selected = {std::string(group.name), int(id)};
            setter.ChangeCar();
            Step();
            // Asked for anew in each round: the parts of the previous skin went with its model.
            Ref<CarPartControl> parts = view.CarView();
            ASSERT_TRUE(parts);
            EXPECT_EQ(car.GetAllInChildren<CarPartControl>().size(), 1u) << "the last car is gone";

            ASSERT_EQ(parts->RotatingWheels.size(), 4u);
            ASSERT_EQ(parts->FrontWheels.size(), 2u);
            for (auto& pivot : parts->FrontWheels) EXPECT_TRUE(pivot && pivot->Name() == "FrontWheel");
            for (auto& wheel : parts->BackWheels) EXPECT_TRUE(wheel);
            // Road level is y = 0, and a wheel may float above it or dip below it by less than
            // 0.03.
            for (auto& wheel : parts->RotatingWheels) EXPECT_NEAR(Bottom(*wheel), 0, 0.03f) << "wheels on the road";
            EXPECT_GT(Bottom(parts->Owner()), -0.03f) << "nothing sinks into the road";
            // Goes over pointers to the four fields, so that a missing light stops the test at the
            // assertion before it is used.
            for (auto* light :
                 {&parts->LeftLight, &parts->RightLight, &parts->ForwardLeftLight, &parts->ForwardRightLight}) {
                ASSERT_TRUE(*light);
                EXPECT_FALSE((*light)->ActiveSelf()) << "lights start off";
            }
            parts->LightOn(true);
            EXPECT_TRUE(parts->LeftLight->ActiveSelf() && parts->RightLight->ActiveSelf());
            ASSERT_TRUE(parts->CarOutPointleft && parts->CarOutPointRight);
            // The points where people get out must lie beyond the body's sides. For a car 1.8 wide
            // standing at x = -1.75 that means left of -2.65 and right of -0.85.
            EXPECT_LT(parts->CarOutPointleft->Position().x, car.Position().x - design.shape.width / 2);
            EXPECT_GT(parts->CarOutPointRight->Position().x, car.Position().x + design.shape.width / 2);

            // The moving parts of its trick are there by name, for the behaviour that plays it.
            const SceneObject& model = parts->Owner();
            // Stays empty for a car without a trick, so nothing is looked up for it.
            // `FindDescendant` goes by name, so renaming a part of a model means changing it here
            // and in the drawing test at the end.
            std::vector<const char*> named;
            if (design.trick == Trick::DoorsAndFlames)
                named = {"Left door", "Right door", "Left smoke", "Right smoke", "Exhaust flames"};
            if (design.trick == Trick::WheelSmoke) named = {"Smoke left", "Smoke right"};
            if (design.trick == Trick::ChangingColour) named = {"Cargo", "Colour burst"};
            for (const char* name : named) EXPECT_TRUE(model.FindDescendant(name)) << name;
            // The doors hang from a hinge along their top: the quarter turn that opens them lifts each out level.
            if (design.trick == Trick::DoorsAndFlames)
                for (auto [name, roll, side] : {std::tuple{"Left door", -90.f, -1.f}, {"Right door", 90.f, 1.f}}) {
                    SCOPED_TRACE(name);
                    Ref<SceneObject> door = model.FindDescendant(name);
                    // A lambda, so that the offset from hinge to panel is measured afresh after
                    // the door turns. A panel 0.4 below its hinge is at (0, -0.4); a roll of -90
                    // takes it to (-0.4, 0), which is out to the left and level. Multiplying by
                    // `side` makes outward positive for both doors.
                    auto panel = [&] { return door->Get<MeshRenderer>()->WorldBounds().Centre() - door->Position(); };
                    EXPECT_LT(panel().y, -0.1f) << "closed, it hangs down the side";
                    door->SetLocalEulerAngles({0, 0, roll});
                    EXPECT_GT(panel().y, -0.05f) << "open, it is lifted";
                    EXPECT_GT(panel().x * side, 0.1f) << "open, it stands out from the side";
                    door->SetLocalEulerAngles({});
                    doorsSwung++;
                }
            driven++;
        }
    // The two totals show that the loops really ran. Two swung doors also mean that exactly one
    // car in the catalogue has the doors and flames.
    EXPECT_EQ(driven, 51);
    EXPECT_EQ(doorsSwung, 2);
}

TEST_F(PlayerCarsTest, EveryCarIsClosedFacesOutwardsAndNothingOnItFlickers) {
    for (const auto& group : content::cars::Groups())
        for (const CarDesign& design : group.cars) {
            SCOPED_TRACE(design.name);
            SceneObject& model = Instantiate(content::cars::ModelOf(design));
            Mesh whole;
            // Inactive parts are included, so pieces that stay hidden until a trick plays meet the
            // same demands as the body.
            for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
                const Mesh& mesh = *renderer->mesh;
                // No open edges comes first because the volume is meaningful only for a closed
                // mesh; there, a positive value means that its triangles wind outwards.
                EXPECT_EQ(MeshChecks::OpenEdges(mesh), 0) << renderer->Owner().Name();
                EXPECT_GT(MeshChecks::Volume(mesh), 0) << renderer->Owner().Name();
                EXPECT_EQ(MeshChecks::BackLitTriangles(mesh), 0) << renderer->Owner().Name();
                // Wheels stay out of the merged mesh, though their own meshes have just been
                // checked. The world matrix brings the remaining parts into one space, without
                // which faces of different parts could not be compared.
                if (!renderer->Owner().Name().starts_with("Wheel"))
                    MeshKit::Append(whole, {mesh, renderer->Owner().WorldMatrix()});
            }
            // The livery and the props lie on the body without sharing a face with it.
            EXPECT_THAT(MeshChecks::ZFighting(whole), testing::IsEmpty());
            model.Destroy();
        }
}

TEST_F(PlayerCarsTest, TheCollectionHasACarForEachTrick) {
    std::set<Trick> tricks;
    for (const auto& group : content::cars::Groups())
        for (const CarDesign& design : group.cars) tricks.insert(design.trick);
    // The match is exact in both directions: it fails when a trick has lost its last car and also
    // when a design uses a trick not listed here.
    EXPECT_THAT(tricks, testing::UnorderedElementsAre(Trick::None, Trick::DoorsAndFlames, Trick::WheelSmoke,
                                                      Trick::ChangingColour));
}

/// The pictures, drawn by the studio and shown one to one on a card, as a contact sheet to look at.
class CarPicturesTest : public OffscreenDrawing<PlayerCarsTest> {};

TEST_F(CarPicturesTest, EveryCarHasAWholePictureOfItsOwnOnceAScreenShowsOne) {
    namespace Pictures = content::cars::CarPictures;
    // The screen gets the atlas's size in pixels, so a captured pixel corresponds to one atlas
    // pixel and the cell arithmetic further down can index the image directly.
    const int width = Pictures::Columns * Pictures::CellWidth, height = Pictures::Rows * Pictures::CellHeight;
    Screen::Resize(width, height);
    auto& studio = Scenes::NewObject("Studio").Add<content::cars::CarPictureStudio>();
    auto noStage = [] {
        for (SceneObject* root : Scenes::Active().Roots())
            if (root->Name() == "Car picture stage") return false;
        return true;
    };
    // Without a sun the cars would come out black, and until something shows a picture there is nothing to draw:
    // the studio waits for both.
    SceneObject& eye = Scenes::NewObject("Sheet camera");
    eye.SetPosition({0, 0, -10});
    auto& camera = eye.Add<Camera>();
    camera.projection = Projection::Orthographic;
    // This is half the height of the view, so one world unit covers one pixel. For a sheet 800
    // high the view reaches from -400 to 400, just what a sprite 800 units high fills.
    camera.orthographicSize = float(height) / 2;
    constexpr Color Card = Color::Hex(0xfdf6e8);
    camera.clearColor = Card;
    camera.fog = false;
    camera.shadows = false;
    // Three frames with a camera but no sun, then three more with a sun but no picture on show.
    // The checks after the second wait cover both, since a studio that had started too early would
    // be drawn or have its stage out.
    for (int frame = 0; frame < 3; frame++) {
        Step();
        graphics.Capture();
    }
    SceneObject& sunObject = Scenes::NewObject("Sun");
    sunObject.SetLocalEulerAngles({55, 120, 0});
    sunObject.Add<Sun>();
    for (int frame = 0; frame < 3; frame++) {
        Step();
        graphics.Capture();
    }
    EXPECT_FALSE(studio.Drawn());
    EXPECT_TRUE(noStage()) << "nothing shows a picture yet";

    // The atlas one to one on a card, as a garage shows it.
    Scenes::NewObject("Sheet").Add<SpriteRenderer>(Pictures::Atlas(), Vec2(float(width), float(height)));
    // A page of cars a frame, each batch put away once a frame has drawn it.
    int frames = 0;
    // The cap of 60 ends the loop if the studio never finishes, so the test fails at the assertion
    // instead of hanging. `frames` lives outside the loop because the stricter limit of 8 is
    // checked afterwards.
    for (; frames < 60 && !studio.Drawn(); frames++) {
        Step();
        graphics.Capture();
    }
    ASSERT_TRUE(studio.Drawn());
    EXPECT_LE(frames, 8) << "the pictures fill in within a few frames of being shown";
    Step();
    EXPECT_TRUE(noStage()) << "put away";
    // The next scene's studio finds them drawn and sets nothing out.
    auto& next = Scenes::NewObject("Next studio").Add<content::cars::CarPictureStudio>();
    Step();
    EXPECT_TRUE(next.Drawn());
    EXPECT_TRUE(noStage());

    Image image = graphics.Capture();
    image.SavePng(std::filesystem::temp_directory_path() / "fareloop-car-pictures.png");

    auto isCard = [&](Color c) {
        Color b = Pictures::Backdrop;
        // Compares with the pictures' own backdrop, not with the camera's `Card`, because the
        // sheet covers the whole view. The three channel differences are summed: 0.01 off in each
        // gives 0.03 and still counts as backdrop, 0.04 and 0.03 in two of them give 0.07 and
        // count as car.
        return std::abs(c.r - b.r) + std::abs(c.g - b.g) + std::abs(c.b - b.b) < 0.06f;
    };
    // Each picture as a small grid of average colours, to tell the cars apart.
    constexpr int Thumb = 16;
    std::vector<std::vector<Vec3>> thumbs;
    // Runs on across the groups, as the atlas fills its cells row by row in catalogue order. With
    // 8 columns, car 10 would be in column 2 of row 1.
    int index = 0;
    for (const auto& group : content::cars::Groups())
        for (const CarDesign& design : group.cars) {
            SCOPED_TRACE(design.name);
            int left = (index % Pictures::Columns) * Pictures::CellWidth;
            int top = (index / Pictures::Columns) * Pictures::CellHeight;
            int covered = 0, edge = 0;
            std::vector<Vec3> thumb(Thumb * Thumb, Vec3(0));
            for (int y = 0; y < Pictures::CellHeight; y++)
                for (int x = 0; x < Pictures::CellWidth; x++) {
                    Color c = image.Pixel(left + x, top + y);
                    if (!isCard(c)) {
                        covered++;
                        // Looks at a frame three pixels wide inside the cell. A single car pixel
                        // in it is taken as a car that reaches past its picture.
                        if (x < 3 || y < 3 || x >= Pictures::CellWidth - 3 || y >= Pictures::CellHeight - 3) edge++;
                    }
                    // Multiplying before the integer division is what spreads the pixels over the
                    // grid: in a cell 128 wide, x = 70 falls in column 70 * 16 / 128 = 8, whereas
                    // 70 / 128 would be 0.
                    thumb[(y * Thumb / Pictures::CellHeight) * Thumb + x * Thumb / Pictures::CellWidth] +=
                        Vec3(c.r, c.g, c.b);
                }
            float cell = float(Pictures::CellWidth * Pictures::CellHeight);
            EXPECT_GT(covered / cell, 0.12f) << "the car fills its picture";
            EXPECT_EQ(edge, 0) << "and is not cut off at its edge";
            // Turns sums into averages by the number of pixels behind each grid square, for
            // example 128 * 128 / 256 = 64.
            for (Vec3& each : thumb) each /= cell / float(Thumb * Thumb);
            thumbs.push_back(thumb);
            index++;
        }
    // Compares each pair once. The difference is the average over the grid of the summed channel
    // differences, so pictures that are 0.2 apart in all three channels over a quarter of the
    // squares score 0.6 / 4 = 0.15 and pass.
    for (std::size_t a = 0; a < thumbs.size(); a++)
        for (std::size_t b = a + 1; b < thumbs.size(); b++) {
            float difference = 0;
            for (int i = 0; i < Thumb * Thumb; i++) {
                Vec3 d = glm::abs(thumbs[a][i] - thumbs[b][i]);
                difference += (d.x + d.y + d.z) / float(Thumb * Thumb);
            }
            EXPECT_GT(difference, 0.05f) << "pictures " << a << " and " << b << " look alike";
        }
}

}  // namespace

namespace {

TEST_F(CarPicturesTest, TheMovingPartsOfTheTricksPlayWhereTheyShow) {
    Screen::Resize(1280, 720);
    SceneObject& sunObject = Scenes::NewObject("Sun");
    sunObject.SetLocalEulerAngles({55, 120, 0});
    sunObject.Add<Sun>();
    SceneObject& floor = Scenes::NewObject("Floor");
    floor.Add<MeshRenderer>(Share(MeshKit::Box({80, 0.2f, 80}, kit::palette::Pavement)), kit::materials::Plain());
    // Half the slab's thickness below zero, which brings its top to y = 0, where the cars stand.
    floor.SetPosition({0, -0.1f, 0});
    // Returns a reference into the catalogue, so there is no empty result to give back: an unknown
    // name throws and the test fails there.
    auto find = [](std::string_view name) -> const CarDesign& {
        for (const auto& group : content::cars::Groups())
            for (const CarDesign& design : group.cars)
                if (design.name == name) return design;
        throw std::runtime_error("no such car");
    };
    SceneObject& rod = Instantiate(content::cars::ModelOf(find("Hot rod")));
    rod.SetPosition({-4, 0, 0});
    rod.SetLocalEulerAngles({0, 200, 0});
    SceneObject& racer = Instantiate(content::cars::ModelOf(find("Red racer")));
    racer.SetPosition({0.5f, 0, 1});
    racer.SetLocalEulerAngles({0, 160, 0});
    SceneObject& van = Instantiate(content::cars::ModelOf(find("Party van")));
    van.SetPosition({5, 0, 0});
    van.SetLocalEulerAngles({0, 150, 0});

    // As the behaviours play them: the doors up with the smoke under them, a burst of flame, the wheels smoking, and
    // the box in its next colour with its burst showing. No finger holds the screen here, which would stop the smoke.
    racer.GetInChildren<FormulaCarInteraction>()->SetEnabled(false);
    rod.FindDescendant("Left door")->SetLocalEulerAngles({0, 0, -90});
    rod.FindDescendant("Right door")->SetLocalEulerAngles({0, 0, 90});
    for (const char* name : {"Left smoke", "Right smoke", "Exhaust flames", "Exhaust flames right"})
        rod.FindDescendant(name)->Get<ParticleSystem>()->Play();
    for (const char* name : {"Smoke left", "Smoke right"}) racer.FindDescendant(name)->Get<ParticleSystem>()->Play();
    // Index 1 is the second paint, so the list needs at least two.
    van.FindDescendant("Cargo")->Get<MeshRenderer>()->material = content::cars::PartyVanPaints()[1];
    van.FindDescendant("Colour burst")->SetActive(true);

    SceneObject& eye = Scenes::NewObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 6, -13});
    eye.LookAt({0.5f, 0.8f, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 40;
    camera.clearColor = kit::palette::Sky;
    // Nine frames let the particle systems emit before the picture is taken. The expectations
    // below cover a flame and a smoke; the van's box and burst can be judged from the picture
    // alone.
    Step(9);
    graphics.Shot(std::filesystem::temp_directory_path() / "fareloop-car-tricks.png");
    EXPECT_FALSE(rod.FindDescendant("Exhaust flames")->Get<ParticleSystem>()->Particles().empty());
    EXPECT_FALSE(racer.FindDescendant("Smoke left")->Get<ParticleSystem>()->Particles().empty());
}

}  // namespace
