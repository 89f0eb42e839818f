/*
 * Keeps the bounds of merged scenery up to date and puts off the merging itself until a draw or a
 * later update does it. Add and Remove note what changed, Update sorts newcomers into squares and
 * measures the changed ones, and Collect turns what a view keeps into runs of indices. A square
 * goes from dirty to unmerged to merged, and back to unmerged when long unseen. Renderers are held
 * as bare pointers and read again later, so each must be removed before it is destroyed.
 */
#include "engine/render/static_batches.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

StaticBatches::StaticBatches() = default;
StaticBatches::~StaticBatches() = default;

void StaticBatches::Add(const MeshRenderer& renderer) {
    // A whole level's scenery comes and goes in one frame: every step here is a look-up, not a search.
    if (!_squareOf.try_emplace(&renderer, nullptr).second) return;
    _pending.push_back(&renderer);
    _changed = true;
}

void StaticBatches::Remove(const MeshRenderer& renderer) {
    auto found = _squareOf.find(&renderer);
    if (found == _squareOf.end()) return;
    Square* square = found->second;
    _squareOf.erase(found);
    // No square yet means it still waits in the pending list, so no merged mesh holds it.
    if (!square) {
        std::erase(_pending, &renderer);
        return;
    }
    if (auto at = std::ranges::find(square->renderers, &renderer); at != square->renderers.end()) {
        const auto index = at - square->renderers.begin();
        square->renderers.erase(at);
        // Poses run parallel to the renderers; dropping one without the other would compare the
        // wrong pairs.
        if (index < std::ssize(square->poses)) square->poses.erase(square->poses.begin() + index);
    }
    // Even a square left empty stays until the next update, which notes its old bounds before
    // erasing it.
    square->dirty = true;
    _changed = true;
}

void StaticBatches::Update() {
    // Counted first, since the steps below compare their stamps with this number.
    _updates++;
    Place();
    MergeLeftOvers();
    LetGoOfUnseen();
}

void StaticBatches::Place() {
    // Scenery is not meant to move, but one that does is shown where it is, not where it was merged.
    for (auto& [key, square] : _squares)
        for (std::size_t i = 0; i < square->renderers.size() && !square->dirty; i++)
            if (i >= square->poses.size() || square->renderers[i]->Owner().PoseVersion() != square->poses[i])
                square->dirty = _changed = true;
    if (!_changed) return;
    _changed = false;
    _version++;
    // Takes the list and leaves it empty, so each newcomer is placed once.
    for (const MeshRenderer* renderer : std::exchange(_pending, {})) {
        const SceneObject& owner = renderer->Owner();
        Vec3 centre = renderer->WorldBounds().Centre();
        // Floor rather than a plain cast keeps squares equally wide across zero: a centre at x =
        // -5 falls into square -1, where a cast would put it into 0.
        Key key{renderer->material.get(), owner.Layer(), renderer->castShadows, int(std::floor(centre.x / SquareSize)),
                int(std::floor(centre.z / SquareSize))};
        auto& square = _squares[key];
        // The key holds a bare material pointer; the square's shared one keeps that material alive
        // as long as the key.
        if (!square) square = std::make_unique<Square>(Square{.key = key, .material = renderer->material});
        square->renderers.push_back(renderer);
        square->dirty = true;
        // The square lives behind a unique_ptr, so this pointer holds until the square is erased,
        // by which time no renderer maps to it.
        _squareOf[renderer] = square.get();
    }
    // Enough to tell a shadow map kept for a few seconds what changed under it.
    constexpr std::size_t Remembered = 256;
    // Called before and after a square is placed, so that both the area it covered and the one it
    // covers now are noted under the new version.
    auto changedAt = [&](const Bounds& bounds) {
        if (bounds.IsEmpty()) return;
        if (_changes.size() >= Remembered) _changes.erase(_changes.begin());
        _changes.emplace_back(_version, bounds);
    };
    for (auto at = _squares.begin(); at != _squares.end();) {
        Square& square = *at->second;
        if (square.dirty || square.renderers.empty()) changedAt(square.merged.worldBounds);
        if (square.renderers.empty()) {
            at = _squares.erase(at);
            continue;
        }
        if (square.dirty) {
            Place(square);
            changedAt(square.merged.worldBounds);
        }
        ++at;
    }
}

void StaticBatches::MergeLeftOvers() {
    // Squares placed at an earlier update that no draw has needed yet, a share at a time.
    std::size_t vertices = 0;
    for (auto& [key, square] : _squares) {
        // Checked before each merge, so the last one may overshoot: at 39000 vertices, a square of
        // 10000 is still merged.
        if (vertices >= LeftOverVertices) return;
        // Squares placed in this very update are passed over to give draws the first pick, and
        // those let go of are left alone, or they would be merged straight back.
        if (!square->unmerged || square->onDemand || square->placedAt == _updates) continue;
        Rebuild(*square);
        vertices += square->arrays ? square->arrays->vertices.size() : 0;
    }
}

void StaticBatches::LetGoOfUnseen() {
    for (auto& [key, square] : _squares) {
        // A square last drawn at update 100 is let go of at update 700. Zero means no draw has
        // used it since it was placed or let go of.
        if (square->unmerged || square->drawnAt == 0 || _updates - square->drawnAt < UnseenUpdates) continue;
        // The bounds and members stay: a draw still tells what it would take, and merges it again if it does.
        square->merged.mesh.reset();
        square->arrays.reset();
        square->unmerged = square->onDemand = true;
        square->drawnAt = 0;
    }
}

// The old mesh and members stay behind, but the unmerged mark makes Collect rebuild them before it
// reads them.
void StaticBatches::Place(Square& square) {
    square.dirty = false;
    square.unmerged = true;
    square.onDemand = false;
    square.drawnAt = 0;
    square.placedAt = _updates;
    square.poses.clear();
    Bounds all;
    for (const MeshRenderer* renderer : square.renderers) {
        square.poses.push_back(renderer->Owner().PoseVersion());
        all.Add(renderer->WorldBounds());
    }
    square.merged.worldBounds = all;
}

void StaticBatches::MergeAllAgain() {
    // Marking is enough: the next update places each square afresh, which also raises the version.
    for (auto& [key, square] : _squares) square->dirty = true;
    _changed = _changed || !_squares.empty();
}

std::vector<Bounds> StaticBatches::ChangedSince(std::uint64_t version) const {
    if (version >= _version) return {};
    if (_changes.empty() || _changes.front().first > version + 1) return {Bounds::Around(Vec3(0), Vec3(1e6f))};
    std::vector<Bounds> changed;
    for (const auto& [madeBy, bounds] : _changes)
        if (madeBy > version) changed.push_back(bounds);
    return changed;
}

// Reads the source meshes' arrays, so every renderer here needs a mesh that still has them.
void StaticBatches::Rebuild(Square& square) {
    square.unmerged = square.onDemand = false;
    struct Placed {
        const MeshRenderer* renderer;
        Bounds bounds;
        int strip;
    };
    std::vector<Placed> placed;
    placed.reserve(square.renderers.size());
    std::size_t vertices = 0, indices = 0;
    for (const MeshRenderer* renderer : square.renderers) {
        Bounds bounds = renderer->WorldBounds();
        // Strips are 4 deep, so a centre at z = 9 lies in strip 2.
        placed.push_back({renderer, bounds, int(std::floor(bounds.Centre().z / StripDepth))});
        vertices += renderer->mesh->vertices.size();
        indices += renderer->mesh->indices.size();
    }
    // Strip by strip, each along x: a camera's view crosses a strip in one stretch, so what it sees is one run.
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        if (a.strip != b.strip) return a.strip < b.strip;
        return a.bounds.Centre().x < b.bounds.Centre().x;
    });
    Mesh mesh;
    mesh.vertices.reserve(vertices);
    mesh.indices.reserve(indices);
    square.members.clear();
    Bounds all;
    for (const Placed& each : placed) {
        // The index count before appending is where this member starts: meshes of 36 and 24
        // indices give runs from 0 and 36.
        auto first = std::uint32_t(mesh.indices.size());
        MeshKit::Append(mesh, {*each.renderer->mesh, each.renderer->Owner().WorldMatrix()});
        square.members.push_back({each.bounds, first, std::uint32_t(mesh.indices.size()) - first});
        all.Add(each.bounds);
    }
    // Shared by the item to draw and by the square's arrays, through which LetGoOf can empty it
    // later.
    auto merged = std::make_shared<Mesh>(std::move(mesh));
    square.merged = {.mesh = merged,
                     .model = Mat4(1),
                     .material = square.material,
                     .worldBounds = all,
                     .castShadows = square.key.castShadows};
    square.arrays = merged;
}

void StaticBatches::LetGoOf(const std::function<bool(const Mesh& merged)>& held) {
    for (auto& [key, square] : _squares) {
        if (!square->arrays || !held(*square->arrays)) continue;
        // Swapping with an empty vector gives the memory back, which clear would not. The mesh
        // object stays, as the draw items still name it.
        std::vector<Vertex>().swap(square->arrays->vertices);
        std::vector<std::uint32_t>().swap(square->arrays->indices);
        square->arrays.reset();
    }
}

void StaticBatches::Collect(std::uint32_t layers, bool castersOnly,
                            const std::function<bool(const Bounds&, const Material&)>& keep,
                            std::vector<RenderItem>& items) {
    for (const auto& [key, square] : _squares) {
        // Layers are bits: layer 3 is drawn when the mask holds 8.
        if (!(layers & (std::uint32_t(1) << key.layer)) || (castersOnly && !key.castShadows)) continue;
        const Material& material = *square->material;
        if (!keep(square->merged.worldBounds, material)) continue;
        if (square->unmerged) Rebuild(*square);
        RenderItem* run = nullptr;
        std::uint32_t runEnd = 0;
        for (const Member& member : square->members) {
            // An empty member must be skipped, because an item with indexCount 0 would draw the
            // whole mesh.
            if (member.indexCount == 0 || !keep(member.bounds, material)) continue;
            // At least 1, since 0 stands for undrawn.
            square->drawnAt = std::max<std::uint64_t>(_updates, 1);
            // Members lie in index order, so the unsigned gap cannot wrap. With a run ending at
            // 300, a member starting at 500 extends it (gap 200, limit 288), while one at 600
            // starts a new item.
            if (run && member.firstIndex - runEnd <= BridgedIndices) {
                run->indexCount = member.firstIndex + member.indexCount - run->firstIndex;
                run->worldBounds.Add(member.bounds);
            } else {
                RenderItem& added = items.emplace_back(square->merged);
                added.firstIndex = member.firstIndex;
                added.indexCount = member.indexCount;
                added.worldBounds = member.bounds;
                // Adding to the vector may move its items, but the pointer is renewed at each
                // addition, so it stays good.
                run = &added;
            }
            runEnd = member.firstIndex + member.indexCount;
        }
    }
}
