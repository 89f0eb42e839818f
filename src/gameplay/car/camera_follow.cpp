#include "gameplay/car/camera_follow.h"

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
    Tweens::MoveY(Owner(), FinishHeight, 3);
}
