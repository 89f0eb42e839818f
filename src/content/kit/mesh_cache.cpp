#include "content/kit/mesh_cache.h"

#include <algorithm>
#include <map>
#include <string>

namespace kit::MeshCache {
namespace {

bool IsUnshown(const SharedMesh& mesh) {
    return mesh.use_count() == 1;
}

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
    if (Meshes().size() >= std::max(Kept, 2 * AfterSweep())) LetGoOfUnused();
}

}  // namespace

void LetGoOfUnused() {
    auto& meshes = Meshes();
    std::erase_if(meshes, [](const auto& entry) { return IsUnshown(entry.second); });
    AfterSweep() = meshes.size();
}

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

int Unshown() {
    return int(std::ranges::count_if(Meshes(), [](const auto& entry) { return IsUnshown(entry.second); }));
}

}  // namespace kit::MeshCache
