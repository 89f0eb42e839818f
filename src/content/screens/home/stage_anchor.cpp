/*
 * Hands a parented stage to its scene first, so that the scale, rotation and position set
 * afterwards no longer depend on the screens.
 */
#include "content/screens/home/stage_anchor.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

void StageAnchor::OnCreate() {
    SceneObject& stage = Owner();
    if (Scene* scene = stage.GetScene(); scene && stage.Parent()) scene->Take(stage);
    stage.SetLocalScale(1);
    stage.SetLocalRotation(NoRotation);
    stage.SetPosition(where);
}
