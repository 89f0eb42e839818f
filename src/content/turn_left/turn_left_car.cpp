/*
 * Builds one car inside the template's callback: a kinematic body with its collision detector on
 * the root, then the model, the box, the arrow, the target and the abilities as children. The
 * order follows the wiring, since the abilities are handed the detector, the model's parts, the
 * body, the target and the arrow, which must exist by then. The path mover in turn goes into the
 * death ability's list, and the unit component is added last, on the finished tree.
 */
#include "content/turn_left/turn_left_car.h"

#include "content/kit/materials.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/car/rotate_wheels_ability.h"
#include "gameplay/feedback/target.h"
#include "gameplay/turn_left/turn_left_car_ability.h"

namespace content::turn_left {
namespace {

constexpr float Mass = 1200;
/// Closing speeds under about 6 are a touch, not a crash, against traffic of mass 100.
constexpr float LowCollisionForce = 360000;
/// The pick-up markers' green: with the car, the most saturated thing on screen.
constexpr Color ArrowGreen = Color::Hex(0x2bff5a);

/// A fat arrow pointing down at the car, bobbing over its roof.
SceneObject& BuildArrow(SceneObject& car) {
    // The height of 4.2 is also the lower end of the bobbing below, so moving the marker means
    // changing both numbers.
    SceneObject& arrow = car.AddChild("Arrow", {0, 4.2f, 0});
    Mesh mesh = MeshKit::Merge({
        {MeshKit::Box({0.9f, 1.6f, 0.9f}, ArrowGreen, 0.2f), MeshKit::Pose({0, 0.8f, 0})},
        {MeshKit::Cone(1.25f, 1.4f, ArrowGreen, 20), MeshKit::Pose({0, 0, 0}, {180, 0, 0})},
    });
    // A marker, not a thing on the road: it casts no shadow.
    arrow.Add<MeshRenderer>(Share(std::move(mesh)), kit::materials::Plain(), false).castShadows = false;
    // From 4.2 up to 5 and back, 0.45 for each way; -1 repeats it without end.
    Tweens::MoveLocalY(arrow, 5, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    arrow.SetActive(false);
    return arrow;
}

}  // namespace

Template TurnLeftCar(kit::CarShape shape) {
    // The shape is captured by value, so the template stays usable after this call has returned.
    return Template("Turn-left car", [shape](SceneObject& car) {
        car.SetTag("Car");
        auto& base = car.Add<Rigidbody>();
        base.SetMass(Mass);
        // Contacts and forces do not push a kinematic body, so the car keeps to the route the path
        // mover gives it. With gravity off as well, it would not start to fall merely by being
        // made dynamic.
        base.SetKinematic(true);
        base.SetUseGravity(false);
        auto& detector = car.Add<Gameplay::Player::CollisionDetector>();

        SceneObject& modelRoot = car.AddChild("Model");
        kit::CarModel model = kit::BuildCar(modelRoot, shape.name, shape);
        auto& parts = modelRoot.Add<Gameplay::Player::CarPartControl>();
        parts.RotatingWheels = model.wheels;
        parts.LeftLight = model.leftLight;
        parts.RightLight = model.rightLight;
        parts.ForwardLeftLight = model.frontLeftLight;
        parts.ForwardRightLight = model.frontRightLight;
        parts.CarOutPointleft = model.outLeft;
        parts.CarOutPointRight = model.outRight;

        SceneObject& boxObject = car.AddChild("Box");
        // The collider sits on a child, so the root's tag is repeated here for code that looks at
        // the object that was hit.
        boxObject.SetTag("Car");
        auto& box = boxObject.Add<Collider>();
        box.SetSize({BoxWidth, BoxHeight, BoxLength});
        // The centre is at 0.75 + 0.15 = 0.9, so the box reaches from 0.15 to 1.65 and stays clear
        // of the road surface.
        box.SetCenter({0, BoxHeight / 2 + 0.15f, 0});

        SceneObject& arrow = BuildArrow(car);
        auto& target = car.AddChild("Target", {0, 2, 0}).Add<Target>();
        target.SetEnabled(false);

        SceneObject& abilities = car.AddChild("Abilities");
        auto& collision = abilities.AddChild("Collision").Add<CarCollisionAbility>();
        collision.collisionDetector = detector;
        collision.lowCollisionForce = LowCollisionForce;
        auto& view = abilities.AddChild("View").Add<CarViewAbility>();
        view.defaultCarPartControl = parts;
        view.SetCarView(parts);
        auto& mover = abilities.AddChild("Path move").Add<RigidbodyPathMoveAbility>();
        mover.rigidbodyToMove = base;
        abilities.AddChild("Wheels").Add<RotateWheelsAbility>();
        auto& driving = abilities.AddChild("Turn left").Add<TurnLeftCarAbility>();
        driving.MainRigidbody = base;
        driving._target = target;
        driving.activeArrowObject = arrow;
        auto& death = abilities.AddChild("Death").Add<DeathAbility>();
        death.mainRigidbody = base;
        // Only the path mover is listed, so it has to be created before this line.
        death.abilitiesToDeactivate = {mover};

        car.Add<Velmora::UnitsExtensions::GameUnit>();
    });
}

}  // namespace content::turn_left
