/*
 * Ignores frame time: 2 degrees at 60 frames make 120 a second.
 */
#include "gameplay/skid_marks/rotation.h"

#include "engine/scene/scene_object.h"

void Rotation::OnFrame() {
    Owner().SetLocalRotation(Owner().LocalRotation() * glm::angleAxis(glm::radians(rotationSpeed), Vec3(0, 0, 1)));
}
