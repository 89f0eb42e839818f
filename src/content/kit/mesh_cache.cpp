#include "content/kit/mesh_cache.h"

#include <algorithm>
#include <map>
#include <string>

namespace kit::MeshCache {
namespace {

/// Below this many meshes nothing is let go.
constexpr std::size_t Kept = 256;

std::map<std::string, SharedMesh, std::less<>>& Meshes() {
    static std::map<std::string, SharedMesh, std::less<>> meshes;
    return meshes;
}

/// How many meshes were held after the last sweep.
std::size_t& AfterSweep() {
    static std::size_t count = 0;
    return count;
}

/// People and painted cars come in more looks than a run ever shows twice: once the cache has doubled, the meshes
/// that nothing shows any more go, so that it holds about what the present streets need, however long the run.
void SweepIfGrown() {
    auto& meshes = Meshes();
    if (meshes.size() < std::max(Kept, 2 * AfterSweep())) return;
    std::erase_if(meshes, [](const auto& entry) { return entry.second.use_count() == 1; });
    AfterSweep() = meshes.size();
}

}  // namespace

SharedMesh Get(std::string_view key, const std::function<Mesh()>& make) {
    auto& meshes = Meshes();
    if (auto found = meshes.find(key); found != meshes.end()) return found->second;
    SweepIfGrown();
    SharedMesh mesh = Share(make());
    meshes.emplace(std::string(key), mesh);
    return mesh;
}

int Count() {
    return int(Meshes().size());
}

}  // namespace kit::MeshCache
