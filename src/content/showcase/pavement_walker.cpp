#include "content/showcase/pavement_walker.h"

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
        // Faces the road to hail the cab: the pavement is beside the road, so the road lies towards x = 0.
        Owner().SetEulerAngles({0, position.x > 0 ? -90.f : 90.f, 0});
        return;
    }
    position.z += _heading * WalkSpeed * FrameTime::Delta();
    if (position.z > toZ) _heading = -1;
    if (position.z < fromZ) _heading = 1;
    Owner().SetPosition(position);
    Owner().SetEulerAngles({0, _heading > 0 ? 0.f : 180.f, 0});
}
