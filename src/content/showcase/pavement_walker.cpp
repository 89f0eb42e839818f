/*
 * Moves a walker to and fro along world z, and while the cab is near stops it and turns it to face
 * the cab.
 */
#include "content/showcase/pavement_walker.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"

void PavementWalker::OnFrame() {
    Vec3 position = Owner().Position();
    _waving = cab && glm::length(cab->Position() - position) < WaveDistance;
    if (animator) {
        animator->SetBool("isWaving", _waving);
        animator->SetBool("isWalking", !_waving);
    }
    if (_waving) {
        // Turns to the cab to hail it.
        Vec3 toCab = cab->Position() - position;
        Owner().SetEulerAngles({0, glm::degrees(std::atan2(toCab.x, toCab.z)), 0});
        return;
    }
    position.z += _heading * WalkSpeed * FrameTime::Delta();
    // Sets the heading instead of flipping it, so a walker still beyond the end on the next frame
    // keeps heading back.
    if (position.z > toZ) _heading = -1;
    if (position.z < fromZ) _heading = 1;
    Owner().SetPosition(position);
    Owner().SetEulerAngles({0, _heading > 0 ? 0.f : 180.f, 0});
}
