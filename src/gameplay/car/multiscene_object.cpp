/*
 * Asks the engine at creation to keep the object across scene loads.
 */
#include "gameplay/car/multiscene_object.h"

#include "engine/scene/scene_object.h"

void MultisceneObject::OnCreate() {
    Owner().KeepAcrossScenes();
}
