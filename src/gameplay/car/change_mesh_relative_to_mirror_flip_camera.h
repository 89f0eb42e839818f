#pragma once

#include "common/events/composite_disposable.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

class MeshRenderer;

/// Shows another mesh in a mirrored picture, for things that must not read backwards there (signs, lettering).
class ChangeMeshRelativeToMirrorFlipCamera : public Component {
public:
    Ref<MeshRenderer> meshFilter;
    SharedMesh defaultMesh, mirrorMesh;

    void OnCreate() override;
    void OnDestroy() override;

private:
    Velmora::DisposableActions::CompositeDisposable _disposable;
};
