#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/template.h"

class Animator;
class ManSpawner;
class SceneObject;

/// Dresses a walker in the next body of its spawner's shuffled line and sets it walking; gives its animator.
Ref<Animator> TakeWalkerBody(ManSpawner* spawner, SceneObject& bodyRoot, const std::vector<Template>& bodies);
