/*
 * Enters the car's classes into two registries, one for types and one for lifetimes. Abilities go
 * through a local helper that makes both entries, while the settings and the scene parts go into
 * the type registry alone. The base ability class is the exception, with a lifetime entry only.
 */
#include "gameplay/car/register_car_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/lifetime/lifetime_types.h"
#include "gameplay/car/camera_follow.h"
#include "gameplay/car/car_collision_ability.h"
#include "gameplay/car/car_config.h"
#include "gameplay/car/car_part_control.h"
#include "gameplay/car/car_skin_switcher_ability.h"
#include "gameplay/car/car_view_ability.h"
#include "gameplay/car/change_mesh_relative_to_mirror_flip_camera.h"
#include "gameplay/car/change_scale_to_mirror_flip_camera.h"
#include "gameplay/car/collision_detector.h"
#include "gameplay/car/collision_provider.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/drift_ability.h"
#include "gameplay/car/flame_car_interaction.h"
#include "gameplay/car/formula_car_interaction.h"
#include "gameplay/car/main_car_setter_ability.h"
#include "gameplay/car/mirror_flip_camera.h"
#include "gameplay/car/multiscene_object.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/car/player_hit_impact_ability.h"
#include "gameplay/car/progress_counter_ability.h"
#include "gameplay/car/rigidbody_path_move_ability.h"
#include "gameplay/car/rotate_wheels_ability.h"
#include "gameplay/car/smoke_emitter_ability.h"
#include "gameplay/car/van_car_interaction.h"

namespace {

// The unit framework routes the lifetime of abilities by their classes.
template <class Ability>
void AddAbility() {
    // Both calls take the same class, so an ability added through this helper cannot end up in one
    // registry and be forgotten in the other.
    TypeRegistry::Add<Ability>();
    Dunmarrow::LifetimeManagement::LifetimeTypes::Add<Ability>();
}

}  // namespace

void GameplayCar::RegisterTypes() {
    using namespace Gameplay::Player;
    TypeRegistry::Add<CarConfig>();
    // A direct call instead of AddAbility, so the base of PathFollowerAbility gets no type entry
    // of its own here.
    Dunmarrow::LifetimeManagement::LifetimeTypes::Add<BaseCarAbility>();
    // The using-directive above lets names from Gameplay::Player, such as this one and
    // CarPartControl, stand unqualified beside classes at global scope.
    AddAbility<PathFollowerAbility>();
    AddAbility<CarCollisionAbility>();
    AddAbility<DeathAbility>();
    AddAbility<CarViewAbility>();
    AddAbility<MainCarSetterAbility>();
    AddAbility<RigidbodyPathMoveAbility>();
    AddAbility<ProgressCounterAbility>();
    AddAbility<DriftAbility>();
    AddAbility<RotateWheelsAbility>();
    AddAbility<SmokeEmitterAbility>();
    AddAbility<CarSkinSwitcherAbility>();
    AddAbility<PlayerHitImpactAbility>();
    // The leading :: ties the name to the class at global scope, whatever the using-directive
    // brings in.
    TypeRegistry::Add<::FlameCarInteraction>();
    TypeRegistry::Add<::FormulaCarInteraction>();
    TypeRegistry::Add<::VanCarInteraction>();
    TypeRegistry::Add<CarPartControl>();
    TypeRegistry::Add<CollisionDetector>();
    TypeRegistry::Add<CameraFollow>();
    TypeRegistry::Add<MirrorFlipCamera>();
    TypeRegistry::Add<CollisionProvider>();
    TypeRegistry::Add<ChangeMeshRelativeToMirrorFlipCamera>();
    TypeRegistry::Add<ChangeScaleToMirrorFlipCamera>();
    TypeRegistry::Add<MultisceneObject>();
}
