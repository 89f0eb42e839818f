/*
 * Keeps the player's cars as tables of designs, one table for each garage group, and turns a
 * design into a template that builds its model. A template builds the kit's car, dresses it, adds
 * the parts its trick moves and then hands the finished parts to `CarPartControl`.
 * `PlayerCarSkins` walks the same tables once and pairs each template with a picture, numbering
 * the pictures straight through the groups. The order of groups and cars therefore decides both a
 * car's id and its picture. Tables, paints and skins are built on first use and kept, so
 * references and spans to them stay good.
 */
#include "content/cars/player_car_catalogue.h"

#include <fmt/format.h>

#include "content/cars/car_bodies.h"
#include "content/cars/car_pictures.h"
#include "content/kit/cars.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/car_part_control.h"

using MeshKit::Pose;

namespace content::cars {
namespace {

namespace Cars = kit::Cars;

// The collection's paints, beyond the kit's.
constexpr Color Red = Color::Hex(0xe2362b), Cherry = Color::Hex(0xe84a5f), Brick = Color::Hex(0xd94f30);
constexpr Color Orange = Color::Hex(0xf08a24), Apricot = Color::Hex(0xf4a261), Sun = Color::Hex(0xf6c343);
constexpr Color Lime = Color::Hex(0xb5e61d), Green = Color::Hex(0x3fa34d), Leaf = Color::Hex(0x6cc06a);
constexpr Color Mint = Color::Hex(0x7fd6b5), Teal = Color::Hex(0x2a9d8f), Sky = Color::Hex(0x5bb8e8);
constexpr Color Blue = Color::Hex(0x2f6fe0), Navy = Color::Hex(0x2f5f8f), Harbour = Color::Hex(0x457b9d);
constexpr Color Violet = Color::Hex(0x7b6fd6), Plum = Color::Hex(0x5b2a86), Pink = Color::Hex(0xef7fa4);
constexpr Color Candy = Color::Hex(0xf7b2c8), Cream = Color::Hex(0xf3e3b5), White = Color::Hex(0xf7f6f1);
constexpr Color Silver = Color::Hex(0xc9ced6), Slate = Color::Hex(0x6d7686), Black = Color::Hex(0x26272d);
constexpr Color Brown = Color::Hex(0x8a5a3b), Wood = Color::Hex(0xb77b4f), Sand = Color::Hex(0xd8b878);
constexpr Color Olive = Color::Hex(0x7d8b45), Khaki = Color::Hex(0xa89a6a), Maroon = Color::Hex(0x8e2f3c);
// Chrome is the kit's own colour under a short name, so that the tables can write it like the
// others.
constexpr Color Gold = Color::Hex(0xd9a441), Forest = Color::Hex(0x1f5c45), Chrome = kit::palette::Chrome;

/// Names the body after its car, so that each car has meshes of its own.
kit::CarShape Named(kit::CarShape shape, std::string_view id, kit::RoofProp roof = kit::RoofProp::None) {
    // The name goes into the mesh cache keys of the doors and the cargo box below, so two cars
    // given one id would share those meshes. The group's word in the id keeps "cash 1" and "chest
    // 1" apart.
    shape.name = fmt::format("player {}", id);
    // This overwrites whatever roof prop the shape came with: a car that is to carry one must pass
    // it here, and leaving the argument out clears it.
    shape.roof = roof;
    return shape;
}

// Reshapes the estate into the black cab's body; whatever is not set here stays the estate's. Belt
// and tail share one height, 0.98, so the body's top edge is level there, and the roof ends just
// 0.1 ahead of the cabin's foot, which makes the back almost upright.
kit::CarShape TallCab(Color paint) {
    kit::CarShape shape = Bodies::Estate(paint);
    shape.length = 4.4f;
    shape.roofHeight = 1.8f;
    shape.cabinRear = -1.9f;
    shape.roofRear = -1.8f;
    shape.beltHeight = 0.98f;
    shape.tailHeight = 0.98f;
    return shape;
}

const std::vector<CarDesign>& CashCars() {
    using kit::RoofProp;
    // A car's place in the table is its id, and the number in its mesh name follows that place.
    // Putting a car in the middle would move the ids of those after it; even one added at the end
    // moves the picture numbers of the later groups. The yellow cab does not pass through `Named`,
    // so it keeps the kit's own name and roof prop.
    static const std::vector<CarDesign> cars = {
        {"Yellow cab", Cars::Cab()},
        {"Cherry hatch", Named(Cars::Hatchback(Cherry), "cash 1"), {.roof = White}},
        {"Harbour saloon", Named(Cars::Saloon(Harbour), "cash 2"), {.band = White}},
        {"Mint bubble", Named(Bodies::MicroCar(Mint), "cash 3"), {.roof = Cream}},
        {"Family estate", Named(Bodies::Estate(Leaf), "cash 4"), {.luggage = true}},
        {"Courier van", Named(Cars::Van(White), "cash 5"), {.band = Orange, .beacon = Orange}},
        {"Ranch pick-up", Named(Bodies::Pickup(Brick), "cash 6"), {.bed = true, .rollBar = true}},
        {"Violet coupe", Named(Bodies::Coupe(Violet), "cash 7"), {.stripes = White}},
        {"Trail jeep", Named(Bodies::Jeep(Olive), "cash 8"), {.bullBar = true, .spareWheel = true}},
        {"Black cab", Named(TallCab(Black), "cash 9", RoofProp::TaxiSign), {.band = Sun}},
        {"Rally hatch", Named(Cars::Hatchback(Teal), "cash 10"), {.roundel = Orange, .roofLights = true}},
        {"Two-tone saloon", Named(Cars::Saloon(Cream), "cash 11"), {.roof = Brown, .band = Brown}},
        {"Sky minibus", Named(Bodies::Minibus(Sky), "cash 12", RoofProp::Rails), {.roof = White, .band = White}},
        {"Parcel truck", Named(Bodies::BoxTruck(Brown), "cash 13"), {.cargo = Cream}},
        {"Red sports", Named(Bodies::Sports(Red), "cash 14"), {.spoiler = Black}},
        {"Blue pick-up", Named(Bodies::Pickup(Blue), "cash 15"), {.bed = true, .roofLights = true}},
        {"Woody estate", Named(Bodies::Estate(Cream), "cash 16"), {.roof = Wood, .band = Wood, .roofBox = Brown}},
        {"Camper", Named(Cars::Van(Teal), "cash 17"), {.roof = Cream, .band = Cream, .spareWheel = true}},
        {"City runabout", Named(Bodies::Jeep(Slate), "cash 18", RoofProp::Rails), {.roofBox = Black}},
        {"Muscle car", Named(Bodies::Coupe(Orange), "cash 19"), {.stripes = Black, .spoiler = Black}},
        {"Sky roadster", Named(Bodies::Roadster(Sky), "cash 20"), {.roof = Cream, .band = White}},
        {"Forest coupe", Named(Bodies::Coupe(Forest), "cash 21"), {.stripes = Gold}},
        {"Pink bubble", Named(Bodies::MicroCar(Pink), "cash 22"), {.roof = White, .band = White}},
        {"Surf van", Named(Cars::Van(Sun), "cash 23"), {.band = White, .surfboard = Teal}},
        {"Safari jeep", Named(Bodies::Jeep(Sand), "cash 24"), {.roofLights = true, .luggage = true, .snorkel = true}},
        {"Green sports", Named(Bodies::Sports(Green), "cash 25"), {.stripes = White, .spoiler = Green}},
        {"Limousine", Named(Bodies::Limousine(Black), "cash 26"), {.band = Chrome, .longWindows = true}},
    };
    return cars;
}

const std::vector<CarDesign>& ChestCars() {
    using kit::RoofProp;
    // The party van's dress sets no cargo, because `ReadyChangingColour` hangs a box of its own on
    // the body. A trick here has to fit the shape it is given: the hot rod's doors are measured
    // from its roof, belt and cabin.
    static const std::vector<CarDesign> cars = {
        {"Ice-cream van", Named(Cars::Van(Candy), "chest 0"), {.band = Cream, .iceCream = true}},
        {"Ambulance", Named(Bodies::BoxTruck(White), "chest 1", RoofProp::Siren), {.band = Red, .cargo = White}},
        {"Fire engine",
         Named(Bodies::BoxTruck(Red), "chest 2", RoofProp::Siren),
         {.band = Chrome, .cargo = Red, .ladder = true}},
        {"Monster truck", Named(Bodies::MonsterTruck(Lime), "chest 3"), {.bed = true, .roofLights = true}},
        {"Beach buggy", Named(Bodies::Buggy(Apricot), "chest 4"), {.roof = Sky, .rollBar = true}},
        {"Hot rod",
         Named(Bodies::HotRod(Plum), "chest 5"),
         {.stripes = Orange, .sidePipes = true, .blower = true},
         Trick::DoorsAndFlames},
        {"Food truck", Named(Bodies::BoxTruck(Sun), "chest 6"), {.cargo = Sun.Lighter(0.35f), .awning = Red}},
        {"Tow truck", Named(Bodies::Pickup(Orange), "chest 7"), {.bed = true, .beacon = Sun, .towArm = true}},
        {"Party van", Named(Bodies::BoxTruck(White), "chest 8"), {.roofLights = true}, Trick::ChangingColour},
    };
    return cars;
}

const std::vector<CarDesign>& PercentageCars() {
    static const std::vector<CarDesign> cars = {
        {"Rally coupe",
         Named(Bodies::Coupe(White), "percentage 0"),
         {.stripes = Blue, .roundel = Blue, .spoiler = Blue}},
        {"Grand tourer", Named(Bodies::Sports(Navy), "percentage 1"), {.roof = Silver, .stripes = Silver}},
        {"Retro bubble", Named(Bodies::MicroCar(Apricot), "percentage 2"), {.roof = Cream, .luggage = true}},
        {"Expedition jeep",
         Named(Bodies::Jeep(Khaki), "percentage 3"),
         {.roofBox = Olive, .roofLights = true, .spareWheel = true, .snorkel = true}},
        {"Crew pick-up",
         Named(Bodies::Pickup(Black), "percentage 4"),
         {.band = Red, .bed = true, .bullBar = true, .rollBar = true}},
        {"Wedge", Named(Bodies::Supercar(Sun), "percentage 5"), {.roof = Black}},
        {"Drifter", Named(Bodies::Coupe(Lime), "percentage 6"), {.roundel = Black, .spoiler = Black}},
        {"Tiny electric", Named(Bodies::MicroCar(White), "percentage 7"), {.roof = Teal, .band = Teal}},
        {"Classic saloon", Named(Cars::Saloon(Maroon), "percentage 8"), {.roof = Cream, .band = Chrome}},
    };
    return cars;
}

const std::vector<CarDesign>& VipCars() {
    static const std::vector<CarDesign> cars = {
        {"Golden limousine",
         Named(Bodies::Limousine(Gold), "vip 0"),
         {.roof = Black, .band = Black, .longWindows = true}},
        {"White stretch",
         Named(Bodies::Limousine(White), "vip 1"),
         {.stripes = Gold, .band = Gold, .longWindows = true}},
        {"Royal supercar", Named(Bodies::Supercar(Black), "vip 2"), {.stripes = Gold, .spoiler = Gold}},
    };
    return cars;
}

const std::vector<CarDesign>& RaceCars() {
    static const std::vector<CarDesign> cars = {
        {"Red racer", Named(Bodies::Formula(Red), "race 0"), {.roundel = Black, .wings = White}, Trick::WheelSmoke},
        {"Blue racer", Named(Bodies::Formula(Blue), "race 1"), {.stripes = Sun, .wings = Sun}, Trick::WheelSmoke},
        {"Green racer", Named(Bodies::Formula(Teal), "race 2"), {.roundel = White, .wings = Black}, Trick::WheelSmoke},
    };
    return cars;
}

// Hangs a looping smoke source on `parent` and leaves it stopped: `playOnEnable` is off, so it
// stays still until something starts it by hand. At 22 puffs a second, each living 0.6 to 1
// second, about 18 are in the air at once.
ParticleSystem& Smoke(SceneObject& parent, std::string name, Vec3 at, Color color) {
    auto& smoke = parent.AddChild(std::move(name), at).Add<ParticleSystem>();
    smoke.looping = true;
    smoke.playOnEnable = false;
    smoke.rate = 22;
    smoke.burst = 0;
    smoke.lifetime = {0.6f, 1.0f};
    smoke.speed = {0.5f, 1.2f};
    smoke.size = {0.25f, 0.4f};
    smoke.endSize = 2.2f;
    smoke.spreadDegrees = 60;
    // Gravity points up here, so that the puffs rise instead of falling.
    smoke.gravity = {0, 0.5f, 0};
    smoke.startColor = color.WithAlpha(0.6f);
    // The end colour is the start colour at zero alpha, so a puff fades out without changing its
    // hue.
    smoke.endColor = color.WithAlpha(0);
    return smoke;
}

/// A wing door hung from a hinge along the top of the side window: its pane over the cabin's glass, a step over the
/// body's shoulder and its panel down the side, so that a quarter turn about z lifts the whole of it up and out.
void Door(SceneObject& body, const kit::CarShape& s, float side, const char* name) {
    // The glass stands in from the body's side by `cabinInset`, so the door needs two distances:
    // this one for the pane and half the full width for the panel.
    float cabinHalf = s.width / 2 - s.cabinInset;
    float from = s.roofRear + 0.05f, to = s.roofFront - 0.05f, length = to - from;
    // The hinge is the door's origin, and the turn goes round it. The pane is 0.03 thick and
    // centred on it, so with the hinge 0.055 outside the cabin the pane's inner face clears the
    // cabin's side by 0.04.
    float hingeX = cabinHalf + 0.055f, hingeY = s.roofHeight - 0.1f;
    SceneObject& door = body.AddChild(name, {side * hingeX, hingeY, (from + to) / 2});
    // The key carries the side as well as the car, since the step, panel and handle are offset
    // towards that side and the two meshes differ. The builder captures locals by reference, so it
    // has to run within this call.
    SharedMesh mesh = kit::MeshCache::Get(fmt::format("player door {} {}", s.name, side), [&] {
        // Heights are measured from the hinge, so both are negative. With a roof at 1.8 and a belt
        // at 0.98 the hinge is at 1.7 and the shoulder at 1.0 - 1.7 = -0.7, which makes the pane
        // 0.7 high with its middle at -0.35.
        float shoulder = s.beltHeight + 0.02f - hingeY, bottom = s.sillHeight + 0.14f - hingeY;
        // How far the panel hangs outside the hinge, which works out as `cabinInset` - 0.03: an
        // inset of 0.13 gives 0.1. The inset must be more than 0.03 for the panel to lie outside
        // the pane.
        float panelX = s.width / 2 + 0.025f - hingeX;
        Mesh pane = MeshKit::Box({0.03f, -shoulder, length}, s.glass, 0.01f);
        // The step is 0.02 wider than the gap it bridges, so it laps 0.01 past the middle of the
        // pane and of the panel and leaves no slit between them.
        Mesh step = MeshKit::Box({panelX + 0.02f, 0.03f, length}, s.paint, 0.01f);
        Mesh panel = MeshKit::Box({0.04f, shoulder - bottom, length}, s.paint, 0.015f);
        Mesh handle = MeshKit::Box({0.03f, 0.05f, 0.18f}, kit::palette::Chrome);
        return MeshKit::Merge({{pane, Pose({0, shoulder / 2, 0})},
                               {step, Pose({side * panelX / 2, shoulder, 0})},
                               {panel, Pose({side * panelX, (shoulder + bottom) / 2, 0})},
                               {handle, Pose({side * (panelX + 0.025f), shoulder - 0.1f, length / 2 - 0.2f})}});
    });
    door.Add<MeshRenderer>(mesh, kit::materials::Plain());
}

// Adds the trick's parts at rest: the doors shut, the smoke and flames stopped. Whatever plays the
// trick looks for these names, so they must stay in step with it.
void ReadyDoorsAndFlames(SceneObject& body, const kit::CarShape& s) {
    Door(body, s, -1, "Left door");
    Door(body, s, 1, "Right door");
    // Halfway between the axles, which puts the smoke under the doors and not beside a wheel.
    float middle = (s.rearAxle + s.frontAxle) / 2;
    Smoke(body, "Left smoke", {-(s.width / 2 + 0.2f), s.sillHeight, middle}, Color::Hex(0xeef3f7));
    Smoke(body, "Right smoke", {s.width / 2 + 0.2f, s.sillHeight, middle}, Color::Hex(0xeef3f7));
    // Out of both tail pipes, backwards: a particle system shoots along its up axis.
    auto flames = [](SceneObject& parent, std::string name, Vec3 at) -> ParticleSystem& {
        SceneObject& object = parent.AddChild(std::move(name), at);
        object.SetLocalEulerAngles({-90, 0, 0});
        auto& jet = object.Add<ParticleSystem>();
        jet.playOnEnable = false;
        // With a rate of zero the burst is the whole jet: one start gives a single pop of 14
        // flames, gone within 0.3 seconds.
        jet.burst = 14;
        jet.rate = 0;
        jet.lifetime = {0.18f, 0.3f};
        jet.speed = {4, 6};
        jet.size = {0.22f, 0.32f};
        jet.endSize = 0.2f;
        jet.spreadDegrees = 12;
        jet.gravity = {0, 1, 0};
        jet.drag = 2;
        jet.startColor = Color::Hex(0xffd34d);
        jet.endColor = Color::Hex(0xff4a1c).WithAlpha(0);
        jet.blend = BlendMode::Additive;
        return jet;
    };
    // Both jets start 0.34 behind the tail. The left one is at x = -0.5 and the right one is
    // placed 1.0 from it, which brings it to +0.5 on the body.
    float y = s.sillHeight + 0.02f, z = -s.length / 2 - 0.34f;
    ParticleSystem& left = flames(body, "Exhaust flames", {-0.5f, y, z});
    // The second jet hangs under the first, which restarts it with itself; the turn about x leaves x as it was.
    SceneObject& right = flames(left.Owner(), "Exhaust flames right", {1.0f, 0, 0}).Owner();
    // The helper has turned this jet by -90 degrees, but as a child of the first it inherits that
    // turn already. Without the reset the two would add up to a half turn and the flames would
    // shoot straight down.
    right.SetLocalEulerAngles({});
}

// Places a stopped smoke source low behind each back wheel, 0.3 to the rear of the axle. The names
// put "Smoke" first, unlike the "Left smoke" of the doors' trick, so the two pairs are not
// interchangeable in a search by name.
void ReadyWheelSmoke(SceneObject& body, const kit::CarShape& s) {
    Color smoke = Color::Hex(0xd9dde3);
    Smoke(body, "Smoke left", {-s.track, 0.15f, s.rearAxle - 0.3f}, smoke);
    Smoke(body, "Smoke right", {s.track, 0.15f, s.rearAxle - 0.3f}, smoke);
}

void ReadyChangingColour(SceneObject& body, const kit::CarShape& s) {
    // The box is built in white and takes its colour from the material, so that a change of paint
    // needs a new material and no new mesh.
    SharedMesh box = kit::MeshCache::Get(fmt::format("player cargo {}", s.name),
                                         [&] { return CargoBox(s, kit::palette::SignWhite); });
    // The first paint is the one to start from, which anything that steps through `PartyVanPaints`
    // can count on.
    body.AddChild("Cargo").Add<MeshRenderer>(box, PartyVanPaints().front());
    SceneObject& burst = body.AddChild("Colour burst", {0, s.roofHeight + 0.4f, -0.4f});
    auto& sparks = burst.Add<ParticleSystem>();
    sparks.burst = 40;
    sparks.lifetime = {0.5f, 0.8f};
    sparks.speed = {3, 5};
    sparks.size = {0.12f, 0.22f};
    sparks.spreadDegrees = 80;
    sparks.gravity = {0, -4, 0};
    sparks.startColor = Color::Hex(0xfff3a8);
    sparks.endColor = Color::Hex(0xef7fa4).WithAlpha(0);
    sparks.blend = BlendMode::Additive;
    // The sparks are held back by switching off their object, where the smoke and flames are held
    // back by `playOnEnable`. Showing the burst therefore means making the object active.
    burst.SetActive(false);
}

const std::vector<CarGroup>& GroupList() {
    // Each group holds a span into a static table, so the tables must not grow or be replaced once
    // this list exists. The order has to match the lists in `PlayerCarSkins`, which pairs the two
    // by index.
    static const std::vector<CarGroup> groups = {
        {"CashChar", CashCars()}, {"ChestChar", ChestCars()},   {"PercentageChar", PercentageCars()},
        {"VIPChar", VipCars()},   {"RaceModeChar", RaceCars()},
    };
    return groups;
}

}  // namespace

std::span<const CarGroup> Groups() {
    return GroupList();
}

const std::vector<SharedMaterial>& PartyVanPaints() {
    static const std::vector<SharedMaterial> paints = [] {
        std::vector<SharedMaterial> all;
        for (Color color : {Pink, Teal, Sun, Violet, Leaf}) {
            // A copy of the plain material, so that only the colour differs from the rest of the
            // car and the shared original is left as it was; setting the colour on that would
            // repaint whatever else uses it.
            Material paint = *kit::materials::Plain();
            paint.color = color;
            all.push_back(Share(paint));
        }
        return all;
    }();
    return paints;
}

// The builder holds its own copy of the design, so the template does not depend on the caller's
// staying alive. The kit's car has to come first, as the dress and the trick's parts hang on the
// body it returns.
Template ModelOf(const CarDesign& design) {
    return Template(design.name, [design](SceneObject& root) {
        kit::CarModel model = kit::BuildCar(root, design.name, design.shape);
        Wear(*model.body, design.shape, design.dress, design.shape.name);
        switch (design.trick) {
            case Trick::None: break;
            case Trick::DoorsAndFlames: ReadyDoorsAndFlames(*model.body, design.shape); break;
            case Trick::WheelSmoke: ReadyWheelSmoke(*model.body, design.shape); break;
            case Trick::ChangingColour: ReadyChangingColour(*model.body, design.shape); break;
        }
        auto& parts = root.Add<Gameplay::Player::CarPartControl>();
        parts.RotatingWheels = model.wheels;
        parts.LeftLight = model.leftLight;
        parts.RightLight = model.rightLight;
        parts.ForwardLeftLight = model.frontLeftLight;
        parts.ForwardRightLight = model.frontRightLight;
        parts.CarOutPointleft = model.outLeft;
        parts.CarOutPointRight = model.outRight;
    });
}

std::shared_ptr<const CarInfo> PlayerCarSkins() {
    static const std::shared_ptr<const CarInfo> skins = [] {
        auto info = std::make_shared<CarInfo>();
        // One list for each group, in the order of `GroupList`. The loop below runs over the
        // groups and indexes this array, so a new group needs its list added here too, or the
        // index would run past the end.
        std::vector<carData>* lists[] = {&info->CashUnlockCars, &info->ChestUnlockCar, &info->PercentageUnlockCar,
                                         &info->VipUnlockCar, &info->RaceUnlockCar};
        // Counts on from group to group and is not reset: the 27 cash cars take pictures 0 to 26,
        // so the first chest car gets 27, which is column 3 of row 3 in the atlas. The 51 cars in
        // the tables fit its 56 cells.
        int picture = 0;
        for (std::size_t group = 0; group < GroupList().size(); group++)
            for (const CarDesign& design : GroupList()[group].cars)
                lists[group]->push_back(
                    {.carPartControl = ModelOf(design), .CarSprite = CarPictures::Picture(picture++)});
        return info;
    }();
    return skins;
}

}  // namespace content::cars
