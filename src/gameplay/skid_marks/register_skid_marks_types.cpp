/*
 * Makes the tyre mark and spinner types known to the registry. The bases `Pool` and `PoolObject`
 * are not added: only the concrete `SkidMarksPool` and `SkidMark` are.
 */
#include "gameplay/skid_marks/register_skid_marks_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/lifetime/lifetime_types.h"
#include "gameplay/skid_marks/rotation.h"
#include "gameplay/skid_marks/rotator.h"
#include "gameplay/skid_marks/skid_mark.h"
#include "gameplay/skid_marks/skid_marks.h"
#include "gameplay/skid_marks/skid_marks_ability.h"
#include "gameplay/skid_marks/skid_marks_pool.h"

void GameplaySkidMarks::RegisterTypes() {
    using namespace CorvaneGames::Rvq3d;
    TypeRegistry::Add<SkidMarks>();
    TypeRegistry::Add<SkidMark>();
    TypeRegistry::Add<SkidMarksPool>();
    TypeRegistry::Add<SkidMarksAbility>();
    // The ability goes into the lifetime registry as well, the one type here that needs two
    // entries.
    Dunmarrow::LifetimeManagement::LifetimeTypes::Add<SkidMarksAbility>();
    TypeRegistry::Add<Rotation>();
    TypeRegistry::Add<Rotator>();
}
