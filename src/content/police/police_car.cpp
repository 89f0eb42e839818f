/*
 * Assembles the template of a police car and the shared config that carries it. The root gets a
 * kinematic body and a collision detector first, because the abilities further down are wired to
 * them. Between them come the model with its white panels and lamp covers, and a separate box for
 * collisions. The GameUnit is added last, when the abilities already exist under the car.
 */
#include "content/police/police_car.h"

#include <string>

#include "content/kit/car_builder.h"
#include "content/kit/cars.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/police/police_chase_car_ability.h"
#include "gameplay/police/police_light_bar.h"
#include "gameplay/police/police_spawn_config.h"

namespace content::police {
namespace {

constexpr Color Navy = Color::Hex(0x1d3461);
constexpr Color DoorWhite = Color::Hex(0xf4f3ee);
constexpr float Mass = 1200;

// Starts from the common saloon, so changes to that shape carry over; only colour, name and roof
// prop differ.
kit::CarShape Shape() {
    kit::CarShape shape = kit::Cars::Saloon(Navy);
    shape.name = "police saloon";
    shape.roof = kit::RoofProp::Siren;
    return shape;
}

/// White doors on both flanks and a white bonnet badge: a police car at a glance, from above and behind.
void AddLivery(SceneObject& body, const kit::CarShape& shape) {
    // The panel is 0.03 thick and centred 0.012 outside the flank, so it sinks in by 0.003 and
    // stands out by 0.027. It neither floats nor shares a plane with the paint.
    const float side = shape.width / 2 + 0.012f;
    const Vec3 door{0.03f, 0.4f, 2.0f};
    // The name alone identifies the cached mesh. That works because the door's size is fixed; a
    // size taken from the shape would need a name for each size.
    SharedMesh panel = kit::MeshCache::Get("police door", [&] { return MeshKit::Box(door, DoorWhite, 0.01f); });
    for (float x : {-side, side})
        body.AddChild("Door", {x, (shape.sillHeight + shape.beltHeight) / 2 + 0.04f, -0.15f})
            .Add<MeshRenderer>(panel, kit::materials::Plain());
    SharedMesh band = kit::MeshCache::Get("police boot band", [&] {
        return MeshKit::Box({1.2f, 0.03f, 0.4f}, DoorWhite, 0.01f);
    });
    // The front is towards +z, so this lies on the bonnet, 0.45 behind the nose.
    body.AddChild("Badge", {0, shape.noseHeight + 0.09f, shape.length / 2 - 0.45f})
        .Add<MeshRenderer>(band, kit::materials::Plain());
}

/// Glowing covers over the bar's two lamps, lit in turn.
void AddLightBar(SceneObject& body, const kit::CarShape& shape) {
    const float y = shape.roofHeight + 0.12f, z = (shape.roofRear + shape.roofFront) / 2;
    auto lamp = [&](const char* name, Color color, float x) -> SceneObject& {
        // The lamp's name is part of the cache key; under one common key the blue lamp would get
        // the red mesh.
        SharedMesh mesh = kit::MeshCache::Get(std::string("police lamp ") + name, [&] {
            return MeshKit::Box({0.5f, 0.19f, 0.3f}, color, 0.06f);
        });
        SceneObject& made = body.AddChild(name, {x, y, z});
        made.Add<MeshRenderer>(mesh, kit::materials::Glow());
        return made;
    };
    auto& bar = body.Add<PoliceLightBar>();
    // Each cover is 0.5 wide and set 0.25 off the middle, so the two meet on the centre line.
    bar.red = lamp("Red lamp", Color::Hex(0xff4a3d), -0.25f);
    bar.blue = lamp("Blue lamp", Color::Hex(0x4d8dff), 0.25f);
}

}  // namespace

Template PoliceCar() {
    return Template("Police car", [](SceneObject& car) {
        car.SetTag("PoliceCar");
        auto& base = car.Add<Rigidbody>();
        base.SetMass(Mass);
        // The body is moved by code and not by forces, so its mass matters only if it is made
        // dynamic.
        base.SetKinematic(true);
        base.SetUseGravity(false);
        auto& detector = car.Add<Gameplay::Player::CollisionDetector>();

        const kit::CarShape shape = Shape();
        kit::CarModel model = kit::BuildCar(car, "Model", shape);
        AddLivery(*model.body, shape);
        AddLightBar(*model.body, shape);

        SceneObject& boxObject = car.AddChild("Box");
        // The tag is repeated on the box, so a check on the collider's own object recognises the
        // car as well as one on the root.
        boxObject.SetTag("PoliceCar");
        auto& box = boxObject.Add<Collider>();
        box.SetSize({shape.width, 1.5f, shape.length});
        // The box spans heights 0.15 to 1.65, which keeps its underside off the road.
        box.SetCenter({0, 0.9f, 0});

        SceneObject& abilities = car.AddChild("Abilities");
        auto& collision = abilities.AddChild("Collision").Add<CarCollisionAbility>();
        collision.collisionDetector = detector;
        auto& mover = abilities.AddChild("Path move").Add<RigidbodyPathMoveAbility>();
        mover.rigidbodyToMove = base;
        auto& chase = abilities.AddChild("Chase").Add<PoliceChaseCarAbility>();
        chase.MainRigidbody = base;
        // Death switches the path mover off, so that it no longer drives the wreck along the road.
        auto& death = abilities.AddChild("Death").Add<DeathAbility>();
        death.mainRigidbody = base;
        // The chase ability stays on: it brings the wreck back.
        death.abilitiesToDeactivate = {mover};

        car.Add<Velmora::UnitsExtensions::GameUnit>();
    });
}

std::shared_ptr<const PoliceSpawnConfig> SpawnConfig() {
    // Built once and shared as const, so every caller gets the same config with the same car
    // template.
    static const std::shared_ptr<const PoliceSpawnConfig> config = [] {
        auto made = std::make_shared<PoliceSpawnConfig>();
        made->AssetName = "PoliceSpawnConfig";
        made->policeCar = PoliceCar();
        return made;
    }();
    return config;
}

}  // namespace content::police
