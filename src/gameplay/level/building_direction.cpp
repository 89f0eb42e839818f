/*
 * Copies the level's drive side on creation and, for right-hand traffic, mirrors the building by
 * negating its x scale.
 */
#include "gameplay/level/building_direction.h"

#include "engine/scene/scene_object.h"
#include "gameplay/level/level_manager.h"

void BuildingDirection::OnCreate() {
    Ref<LevelManager> level = LevelManager::Instance();
    if (!level) return;
    driveSide = level->driveSide;
    if (driveSide != DriveSide::Right) return;
    Vec3 scale = Owner().LocalScale();
    scale.x = -scale.x;
    Owner().SetLocalScale(scale);
}
