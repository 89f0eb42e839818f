#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Animator;
class ManSpawner;

/// Someone strolling along the pavement: scenery that nobody can hit.
class OrvessaManControl : public Component {
public:
    void OnStart() override;

    /// Found in the body once it is made.
    Ref<Animator> animator;
    Ref<ManSpawner> manSpawner;
    /// Where the body is made.
    Ref<SceneObject> skinnedMeshRenderer;
    std::vector<Template> RoadSideMeshes;
};
