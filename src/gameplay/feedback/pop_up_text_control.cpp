/*
 * Turns the text to the level camera's rotation once per enabling; later camera turns are not
 * followed.
 */
#include "gameplay/feedback/pop_up_text_control.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/level_manager.h"

void PopUptextControl::OnEnable() {
    auto level = LevelManager::Instance();
    if (level && level->mainCamera) Owner().SetRotation(level->mainCamera->Owner().Rotation());
}
