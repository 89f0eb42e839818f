#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/render_queue.h"

class MeshRenderer;

/// Static scenery merged into few meshes: one per material, layer, shadow casting and square of the ground. Each
/// merged mesh remembers where every member's triangles lie, so that a draw leaves out what cannot be seen, and a
/// change rebuilds only the squares it touches.
class StaticBatches {
public:
    /// Squares of the ground this wide, in world units, each merged on its own.
    static constexpr float SquareSize = 32;
    /// Within a square, members are laid out in strips this deep, each strip along x, so that whatever a camera sees
    /// of a strip is one run of triangles.
    static constexpr float StripDepth = 4;
    /// Hidden triangles between two runs that are cheaper to draw than a second draw call.
    static constexpr std::uint32_t BridgedIndices = 3 * 96;

    StaticBatches();
    ~StaticBatches();

    /// Joins at the next `Update`, where it is when that runs.
    void Add(const MeshRenderer& renderer);
    void Remove(const MeshRenderer& renderer);
    /// Squares merged at one update for no draw, at most about this many vertices' worth.
    static constexpr std::size_t LeftOverVertices = 40000;
    /// A square drawn once and then by no draw for this many updates (ten seconds at 60 a second) lets go of its
    /// merged mesh, and with it the device's copy: a street is driven one way, and what lies behind is seldom seen
    /// again. A draw that wants it back merges it again.
    static constexpr std::uint64_t UnseenUpdates = 600;

    bool IsChanged() const { return _changed; }
    /// Places what was added, removed or moved since the last call, merges a share of the squares placed before
    /// that no draw has needed, and lets go of the squares long unseen. A whole level's scenery arrives in one frame:
    /// its first frame merges only what it draws, and the rest follows over the next few.
    void Update();

    /// Lets go of the arrays of each merged mesh that `held` says the drawing device has a copy of: a level's merged
    /// scenery is the largest mesh data there is, and once on the device it is never read again here. Draws still
    /// name their runs by the members' places, which stay.
    void LetGoOf(const std::function<bool(const Mesh& merged)>& held);
    /// Merges every square again at the next `Update`, as a new device that holds none of them needs.
    void MergeAllAgain();

    /// Merged meshes.
    int Count() const { return int(_squares.size()); }
    /// Changes whenever a merged mesh does.
    std::uint64_t Version() const { return _version; }
    /// The places that changed since `version`, old and new, one box each: all of them, or, for a version too old
    /// to remember, one box around everything.
    std::vector<Bounds> ChangedSince(std::uint64_t version) const;
    /// Members merged so far.
    int MemberCount() const { return int(_squareOf.size() - _pending.size()); }

    /// The parts of the merged meshes on `layers` (casters only, if asked) whose members `keep` keeps, as items to
    /// draw, each with the bounds of what it holds. `keep` is asked about a whole merged mesh first, so it must keep
    /// any box that holds a box it keeps, as a view does. A square kept but not merged yet is merged here.
    void Collect(std::uint32_t layers, bool castersOnly,
                 const std::function<bool(const Bounds&, const Material&)>& keep, std::vector<RenderItem>& items);

private:
    struct Key {
        const Material* material;
        int layer;
        bool castShadows;
        int x, z;
        auto operator<=>(const Key&) const = default;
    };
    struct Member {
        Bounds bounds;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };
    struct Square {
        Key key;
        SharedMaterial material;
        std::vector<const MeshRenderer*> renderers;
        /// Each renderer's pose when it was merged.
        std::vector<std::uint32_t> poses;
        /// Its members or their poses changed since it was placed.
        bool dirty = true;
        /// Placed, with its bounds, but its mesh not merged yet.
        bool unmerged = false;
        /// Let go of for being long unseen: merged again only when a draw asks for it.
        bool onDemand = false;
        /// The update that placed it.
        std::uint64_t placedAt = 0;
        /// The last update at which a draw took part of it; 0 while none has.
        std::uint64_t drawnAt = 0;
        RenderItem merged;
        /// The merged mesh while its arrays are still here.
        std::shared_ptr<Mesh> arrays;
        std::vector<Member> members;
    };

    void Place();
    void MergeLeftOvers();
    void LetGoOfUnseen();
    /// Takes the members' poses and bounds, and leaves the merging to the first draw or a later update.
    void Place(Square& square);
    void Rebuild(Square& square);

    std::map<Key, std::unique_ptr<Square>> _squares;
    std::unordered_map<const MeshRenderer*, Square*> _squareOf;
    std::vector<const MeshRenderer*> _pending;
    bool _changed = false;
    std::uint64_t _version = 0;
    std::uint64_t _updates = 0;
    /// The latest changes, by the version they made.
    std::vector<std::pair<std::uint64_t, Bounds>> _changes;
};
