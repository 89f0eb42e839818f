/*
 * Carries the camera along with the player at the offset taken on enabling, and plays the
 * finishing move on request. AnimateCamera widens the view, starts the confetti if the level has
 * monuments, and starts the delayed rise. It does not set stopFollowing itself: until that is set,
 * OnLateFrame rewrites the whole position and undoes the rise.
 */
#include "gameplay/car/camera_follow.h"

#include <optional>

#include "engine/async/wait.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/level_manager.h"

void CameraFollow::OnEnable() {
    if (Player) diff = Owner().Position() - Player->Position();
}

void CameraFollow::OnLateFrame() {
    if (stopFollowing || !Player) return;
    Owner().SetPosition(Player->Position() + diff);
}

void CameraFollow::AnimateCamera() {
    if (Ref<Camera> camera = Owner().Get<Camera>()) camera->farClip = FinishFarClip;
    if (Ref<LevelManager> level = LevelManager::Instance(); level && level->lastMonumentBuildingsControl)
        StartRoutine(level->lastMonumentBuildingsControl->SpawnConfetti());
    StartRoutine(RiseOverMonument());
}

Routine CameraFollow::RiseOverMonument() {
    co_await Seconds(1);
    // As it rises it turns to the monument, which stands beside the road, out of the picture that looks down on the
    // car; without one it only rises.
    std::optional<Vec3> monument;
    if (Ref<LevelManager> level = LevelManager::Instance(); level && level->lastMonumentBuildingsControl) {
        const auto& monuments = level->lastMonumentBuildingsControl->lastMonumentBuildings;
        const auto city = std::size_t(level->location);
        // An index past the list or an empty slot leaves the monument unset, so the camera rises
        // without turning.
        if (city < monuments.size() && monuments[city]) monument = monuments[city]->Position();
    }
    // The starting pose is read after the wait, so the move begins from wherever the camera is by
    // then.
    const Vec3 from = Owner().Position();
    const Quat turnFrom = Owner().Rotation();
    Quat turnTo = turnFrom;
    if (monument) {
        const Vec3 risen{from.x, FinishHeight, from.z};
        // Aimed from the final height, not the present one, so the view is right when the rise
        // ends. For a monument at height 0 the vertical part is 0 + 6 - 29 = -23.
        const Vec3 look = *monument + Vec3(0, MonumentLookHeight, 0) - risen;
        if (Normalized(look) != Vec3(0)) turnTo = LookRotation(look);
    }
    Tweens::Value(this, 0, 1, 3, [this, from, turnFrom, turnTo](float t) {
        SceneObject& eye = Owner();
        // Only the height is driven; x and z keep their current values. From height 9, t = 0.5
        // gives 19.
        eye.SetPosition({eye.Position().x, from.y + (FinishHeight - from.y) * t, eye.Position().z});
        eye.SetRotation(glm::slerp(turnFrom, turnTo, t));
    });
}
