#include "content/kit/mesh_cache.h"

#include <map>
#include <string>

namespace kit::MeshCache {
namespace {

std::map<std::string, SharedMesh, std::less<>>& Meshes() {
    static std::map<std::string, SharedMesh, std::less<>> meshes;
    return meshes;
}

}  // namespace

SharedMesh Get(std::string_view key, const std::function<Mesh()>& make) {
    auto& meshes = Meshes();
    if (auto found = meshes.find(key); found != meshes.end()) return found->second;
    SharedMesh mesh = Share(make());
    meshes.emplace(std::string(key), mesh);
    return mesh;
}

int Count() {
    return int(Meshes().size());
}

}  // namespace kit::MeshCache
