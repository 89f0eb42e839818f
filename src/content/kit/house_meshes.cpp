#include "content/kit/house_meshes.h"

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace kit {

namespace {

/// Where houses are put together: a street's many houses would each grow fresh arrays part by part, and copy
/// them once more to shed the spare room. These keep their room from house to house, and the cache gets a copy of
/// just the size built.
struct Workbench {
    Mesh walls, panes;
};

Workbench& TheWorkbench() {
    thread_local Workbench workbench;
    return workbench;
}

}  // namespace

void AddHouseMeshes(SceneObject& building, const std::string& key,
                    const std::function<void(Mesh& walls, Mesh& panes)>& make) {
    Workbench& bench = TheWorkbench();
    bool built = false;
    const auto build = [&] {
        if (built) return;
        built = true;
        for (Mesh* mesh : {&bench.walls, &bench.panes}) {
            mesh->vertices.clear();
            mesh->indices.clear();
        }
        make(bench.walls, bench.panes);
    };
    SharedMesh wallMesh = MeshCache::Get(key, [&] { return build(), Mesh(bench.walls); });
    SharedMesh glass = MeshCache::Get(key + " panes", [&] { return build(), Mesh(bench.panes); });
    building.Add<MeshRenderer>(wallMesh, materials::Plain(), true);
    if (!glass->indices.empty())
        building.AddChild("Panes").Add<MeshRenderer>(glass, materials::Plain(), true).castShadows = false;
}

}  // namespace kit
