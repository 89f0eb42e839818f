#include "content/car/player_car.h"

#include "content/car/vip_trails.h"
#include "content/cars/car_picture_studio.h"
#include "content/cars/player_car_catalogue.h"
#include "content/hazards/near_miss_parts.h"
#include "content/people/passenger.h"
#include "content/pickups/pickup_models.h"
#include "content/police/chase_hud.h"
#include "content/police/police_car.h"
#include "content/widgets/icons.h"
#include "content/widgets/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/six_axis_joint.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/units/game_unit.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_info.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/drift_ability.h"
#include "gameplay/car/main_car_setter_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/player_hit_impact_ability.h"
#include "gameplay/car/progress_counter_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/car/rotate_wheels_ability.h"
#include "gameplay/car/smoke_emitter_ability.h"
#include "gameplay/feedback/pop_up_text_control.h"
#include "gameplay/police/police_arrest_ability.h"
#include "gameplay/police/police_car_spawn_ability.h"
#include "gameplay/police/police_chase_star_ability.h"

namespace content::car {

using namespace Gameplay::Player;

namespace {

// The base is heavy, so that a wreck tumbles rather than flies; the body is lighter and swings on its joint.
constexpr float BaseMass = 1200, BodyMass = 400;

/// The swaying body: a free body held on the base by a joint whose spring the drift ability tunes to the speed.
SceneObject& BuildSwayingBody(SceneObject& car, Rigidbody& base) {
    SceneObject& body = car.AddChild("Body");
    auto& rigidbody = body.Add<Rigidbody>();
    rigidbody.SetMass(BodyMass);
    rigidbody.SetAngularDrag(0.5f);
    auto& joint = body.Add<SixAxisJoint>();
    joint.connectedBody = base;
    joint.angularLimitDegrees = 25;
    body.Add<DriftAbility>();
    return body;
}

/// Soft grey puffs from the exhaust, behind the boot.
ParticleSystem& BuildExhaust(SceneObject& body) {
    auto& smoke = body.AddChild("Exhaust", {0.55f, 0.3f, -BoxLength / 2 - 0.1f}).Add<ParticleSystem>();
    smoke.looping = true;
    smoke.playOnEnable = false;
    smoke.rate = 14;
    smoke.burst = 0;
    smoke.lifetime = {0.5f, 0.8f};
    smoke.speed = {0.4f, 0.9f};
    smoke.size = {0.12f, 0.2f};
    smoke.endSize = 0.55f;
    smoke.spreadDegrees = 20;
    smoke.gravity = {0, 0.6f, 0};
    smoke.startColor = Color::Hex(0xd9dde3).WithAlpha(0.55f);
    smoke.endColor = Color::Hex(0xeef0f3).WithAlpha(0);
    smoke.Owner().SetLocalEulerAngles({180, 0, 0});
    return smoke;
}

template <class T>
T& AddAbility(SceneObject& car, const char* name) {
    return car.AddChild(name).Add<T>();
}

// How much of the approach speed is left over the covered part of a stop approach: the car keeps most of it until
// close to the line, so that a slow entry does not crawl, and stands at the line.
Curve StopCurve() {
    return {{0, 1}, {0.6f, 0.85f}, {0.9f, 0.5f}, {1, 0.3f}};
}

}  // namespace

std::shared_ptr<const CarInfo> Skins() {
    return cars::PlayerCarSkins();
}

Template MoneyPopUp() {
    return Template("Money pop-up", [](SceneObject& root) {
        auto& control = root.Add<PopUptextControl>();
        // Tipped back towards the camera, which looks down on the road from behind the car.
        SceneObject& face = root.AddChild("Face");
        face.SetLocalEulerAngles({50, 0, 0});
        auto& bill = face.AddChild("Bill", {-1.1f, 0, 0})
                         .Add<SpriteRenderer>(widgets::Icons::Bill(), Vec2(widgets::Icons::BillAspect, 1));
        control.MoneySprite = bill;
        SceneObject& canvasObject = face.AddChild("Canvas", {0.7f, 0, 0});
        canvasObject.Add<Canvas>().space = CanvasSpace::World;
        canvasObject.Add<RectTransform>().sizeDelta = {260, 110};
        canvasObject.SetLocalScale(0.013f);
        control.CashAmountText = widgets::Label(canvasObject, "+0", widgets::TextStyle::Heading);
    });
}

Template PlayerCar() {
    return Template("Player car", [](SceneObject& car) {
        car.SetTag("Car");
        auto& base = car.Add<Rigidbody>();
        base.SetMass(BaseMass);
        base.SetKinematic(true);
        base.SetUseGravity(false);
        auto& detector = car.Add<CollisionDetector>();

        SceneObject& body = BuildSwayingBody(car, base);
        SceneObject& modelRoot = body.AddChild("Model");
        ParticleSystem& exhaust = BuildExhaust(body);

        // The box rides a little above the road, so that the living car touches only what is on it.
        // Tagged as the car, as the passengers and the zones tell the car by its collider's tag.
        SceneObject& boxObject = car.AddChild("Box");
        boxObject.SetTag("Car");
        auto& box = boxObject.Add<Collider>();
        box.SetSize({BoxWidth, BoxHeight, BoxLength});
        box.SetCenter({0, BoxHeight / 2 + 0.15f, 0});

        SceneObject& abilities = car.AddChild("Abilities");
        auto& collision = AddAbility<CarCollisionAbility>(abilities, "Collision");
        collision.collisionDetector = detector;
        // Traffic weighs 100: a touch at a closing speed under 6 is light, anything harder a crash.
        collision.lowCollisionForce = 360000;
        auto& view = AddAbility<CarViewAbility>(abilities, "View");
        (void)view;
        auto& setter = AddAbility<MainCarSetterAbility>(abilities, "Skin");
        setter.carInfo = Skins();
        setter._carRoot = modelRoot;
        auto& mover = AddAbility<RigidbodyPathMoveAbility>(abilities, "Path move");
        mover.rigidbodyToMove = base;
        auto& smoke = AddAbility<SmokeEmitterAbility>(abilities, "Smoke");
        smoke._smokeEmitters = {exhaust};
        AddAbility<RotateWheelsAbility>(abilities, "Wheels");
        AddAbility<ProgressCounterAbility>(abilities, "Progress");
        hazards_content::AddNearMisses(car, abilities, box, *body.Get<Rigidbody>());
        hazards_content::AddSkidMarks(body, abilities);
        AddVipTrails(body);
        AddAbility<PlayerHitImpactAbility>(abilities, "Hit impact");

        auto& follower = AddAbility<PathFollowerAbility>(abilities, "Path follower");
        follower.MainRigidbody = base;
        follower._stopCurve = StopCurve();
        follower.currencyConfigId = CashCurrencyId;
        follower.MoneyPopUptext = MoneyPopUp();
        follower.investorVFxs = &pickups_content::InvestorGlow(body);

        // The police: the wanted level, the police car it sends, and the gauge of an arrest.
        AddAbility<PoliceChaseStarAbility>(abilities, "Police stars");
        AddAbility<PoliceCarSpawnAbility>(abilities, "Police spawn").spawnConfig = police::SpawnConfig();
        auto& arrest = AddAbility<PoliceArrestAbility>(abilities, "Police arrest");
        police::BuildArrestGauge(arrest.Owner(), arrest);
        // A level resumed at a check point starts with a passenger aboard, who gets out at the next drop-off.
        follower._defaultMan = people::Passenger();

        auto& death = AddAbility<DeathAbility>(abilities, "Death");
        death.mainRigidbody = base;
        // Never the path follower: it has to hear the crash to end the level. The arrest is, so that a revived car
        // can be arrested again.
        death.abilitiesToDeactivate = {body.Get<DriftAbility>(), smoke, mover, arrest};

        // The garage's pictures are drawn from the models wherever the player's car is.
        car.AddChild("Car pictures").Add<cars::CarPictureStudio>();

        car.Add<Velmora::UnitsExtensions::GameUnit>();
    });
}

}  // namespace content::car
