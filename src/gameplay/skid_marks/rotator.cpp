/*
 * Scales the step by frame time, so a `_speed` of 90 makes a quarter turn a second at any frame
 * rate.
 */
#include "gameplay/skid_marks/rotator.h"

#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"

void Rotator::OnFrame() {
    Owner().SetLocalRotation(Owner().LocalRotation() *
                             glm::angleAxis(glm::radians(_speed * FrameTime::Delta()), Vec3(0, 1, 0)));
}
