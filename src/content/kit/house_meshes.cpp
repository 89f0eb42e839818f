#include "content/kit/house_meshes.h"

#include <optional>

#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace kit {

void AddHouseMeshes(SceneObject& building, const std::string& key, const std::function<Mesh(Mesh& panes)>& make) {
    Mesh panes;
    std::optional<Mesh> walls;
    const auto build = [&] {
        if (!walls) walls = make(panes);
    };
    SharedMesh wallMesh = MeshCache::Get(key, [&] { return build(), std::move(*walls); });
    SharedMesh glass = MeshCache::Get(key + " panes", [&] { return build(), std::move(panes); });
    building.Add<MeshRenderer>(wallMesh, materials::Plain(), true);
    if (!glass->indices.empty())
        building.AddChild("Panes").Add<MeshRenderer>(glass, materials::Plain(), true).castShadows = false;
}

}  // namespace kit
