#include "content/level/street_sets.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

#include "content/cities/city_look.h"
#include "content/cities/city_monument.h"
#include "content/cities/city_style.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/monument.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/road_pieces.h"
#include "content/kit/street_furniture.h"
#include "content/kit/town_house.h"
#include "content/kit/walk_up.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/level/building_direction.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/main_segment_control.h"
#include "gameplay/level/sub_building_position.h"

namespace level_content {
namespace {

/// Fronts face +x: a quarter turn to the left takes a walk-up's front (−z) there.
constexpr float FacingRoad = -90;
/// The houses stand a little back from the pavement's edge, so that their stoops fit.
constexpr float Setback = 0.6f;

struct House {
    float width;
    int floors, style;
};

/// Houses in a row stand this far apart.
constexpr float Spacing = 0.8f;
/// No house is narrower than this: a shorter rest of the row is left to its neighbour.
constexpr float Narrowest = 4;

/// A house `width` wide where `room` is left: the last of its row when too little would be left for another, and then
/// wide enough to reach the row's end, so that no bare ground shows between it and the next row or a corner.
float Filling(float width, float room) {
    return room - width - Spacing < Narrowest ? room : width;
}

/// Which row a house stands in: the street's own, or the next street's behind it, seen only from above and from afar,
/// which stays low and plain.
enum class RowKind { Street, Back };

/// The city's houses from `from` to `to` along z, their widths and heights drawn from `seed` so the three variants
/// differ.
void Row(SceneObject& parent, Location city, float from, float to, int seed, RowKind kind = RowKind::Street) {
    const bool back = kind == RowKind::Back;
    const char* name = back ? "Back house" : "House";
    constexpr int BackFloors = 2;
    // Cornices and eaves reach past the walls: the walls keep that far inside the stretch, so that no roof reaches
    // over a side road or into the next segment's row.
    constexpr float Eaves = 0.4f;
    from += Eaves;
    to -= Eaves;
    float z = from;
    for (int i = 0; z < to - Narrowest; i++) {
        const int n = seed * 7 + i;
        float width;
        SceneObject* built = nullptr;
        if (city_content::StyleOf(city).walkUps) {
            House house{7.f + float((n * 5) % 4), back ? BackFloors : 2 + (n * 3) % 3, (seed + i * 5) % 6};
            width = Filling(std::min(house.width, to - z), to - z);
            built = &kit::BuildWalkUp(parent, name,
                                      {.width = width, .depth = 10, .floors = house.floors, .style = house.style},
                                      {-Setback, 0, z + width / 2}, FacingRoad);
        } else {
            kit::TownHouseOptions house = city_content::HouseOf(city, n, to - z);
            house.width = Filling(house.width, to - z);
            if (back) {
                house.floors = std::min(house.floors, BackFloors);
                house.balconies = false;
            }
            width = house.width;
            built = &kit::BuildTownHouse(parent, name, house, {-Setback, 0, z + width / 2}, FacingRoad);
        }
        // The row reads the right way round in a mirrored city.
        built->Add<BuildingDirection>();
        z += width + Spacing;
    }
}

/// What is left of the stretch from `from` to `to` along z once the gaps are taken out, in order.
std::vector<Gap> Open(float from, float to, std::span<const Gap> gaps) {
    std::vector<Gap> sorted(gaps.begin(), gaps.end());
    std::ranges::sort(sorted, {}, &Gap::from);
    std::vector<Gap> open;
    float at = from;
    for (const Gap& gap : sorted) {
        if (gap.to <= gap.from || gap.to <= at || gap.from >= to) continue;
        if (gap.from > at) open.push_back({at, gap.from});
        at = gap.to;
    }
    if (to > at) open.push_back({at, to});
    return open;
}

/// The city's houses from `from` to `to`, leaving the gaps clear; each stretch after a gap is drawn afresh.
void RowAround(SceneObject& parent, Location city, float from, float to, std::span<const Gap> gaps, int seed,
               RowKind kind = RowKind::Street) {
    const std::vector<Gap> open = Open(from, to, gaps);
    // A stretch that begins after a gap draws as the second did when there was only one.
    const int first = !open.empty() && open.front().from > from ? 1 : 0;
    for (std::size_t i = 0; i < open.size(); i++)
        Row(parent, city, open[i].from, open[i].to, seed + first + int(i), kind);
}

void RowAround(SceneObject& parent, Location city, float from, float to, Gap gap, int seed) {
    RowAround(parent, city, from, to, std::span<const Gap>(&gap, 1), seed);
}

// A row's block behind it, across its own x from its fronts: the houses and their gardens, the next street's houses
// back to back with them, then that street.
constexpr float GardensFrom = 10.6f, GardensTo = 17;
constexpr float BackFronts = 27, BackStreetTo = 43.4f;
/// How far the block reaches behind the fronts, where the next row's fronts would be.
constexpr float BlockDeep = 50;
constexpr Color Gardens = kit::palette::Grass.Darker(0.08f);

constexpr float SlabThick = 0.02f;
/// The gardens' trees stand this far apart.
constexpr float TreeSpacing = 16;

/// A thin slab of `colour` under `parent`, `width` across x round `x` and over `along` in z, its top at `top`.
void Slab(SceneObject& parent, const char* name, Color colour, float x, float width, Gap along, float top) {
    constexpr float Thick = SlabThick;
    const float length = along.to - along.from;
    SceneObject& slab = parent.AddChild(name, {x, top - Thick / 2, (along.from + along.to) / 2});
    slab.Add<MeshRenderer>(
        kit::MeshCache::Get(fmt::format("slab {} {} {} {} {}", colour.r, colour.g, colour.b, width, length),
                            [&] {
                                return MeshKit::Box({width, Thick, length}, colour);
                            }),
        kit::materials::Plain(), true);
}

/// Behind the row, the rest of its city block: back gardens with their trees, the houses of the next street
/// standing back to back with the row, and that street, so that from above or from the risen camera the city carries
/// on instead of bare ground. Only the yard's paving lies in `clear`, where a road crosses, a plaza opens or a
/// neighbour's houses stand.
void BackBlock(SceneObject& parent, Location city, float length, std::span<const Gap> clear, int seed) {
    SceneObject& block = parent.AddChild("Backyard");
    const kit::RoadColours& road = city_content::LookOf(city).road;
    const float half = length / 2;
    // The paving lies between the houses of the row and under their stoops, reaching a little in front of them and
    // past the row's ends: just under the level of the roads, so that the pavements and roads that meet it, and those
    // that cross a gap, lie over it.
    constexpr float PastEnds = 2.5f, InFront = 2;
    Slab(block, "Yard", road.pavement.Darker(0.08f), (InFront - BlockDeep) / 2, InFront + BlockDeep,
         {-half - PastEnds, half + PastEnds}, -0.01f);
    int plant = seed * 5;
    for (const Gap& open : Open(-half, half, clear)) {
        if (open.to - open.from < 3) continue;
        for (float z = open.from + 3; z < open.to - 2; z += TreeSpacing, plant++)
            kit::Plant(block, city_content::PlantOf(city, plant), {-(GardensFrom + GardensTo) / 2, 0.04f, z}, plant);
        // The gardens and the back street in one flat mesh: thin slabs, each with its top at its height.
        const float length = open.to - open.from;
        const float pavement = kit::RoadSizes::PavementWidth + kit::RoadSizes::KerbWidth;
        const float asphalt = BackStreetTo - BackFronts - 2 * pavement;
        SceneObject& ground = block.AddChild("Gardens and back street", {0, 0, (open.from + open.to) / 2});
        ground.Add<MeshRenderer>(
            kit::MeshCache::Get(
                fmt::format("back street {} {}", int(city), length),
                [&] {
                    auto slab = [](float x, float top) { return MeshKit::Pose({x, top - SlabThick / 2, 0}); };
                    const Mesh gardens = MeshKit::Box({GardensTo - GardensFrom, SlabThick, length}, Gardens);
                    const Mesh side = MeshKit::Box({pavement, SlabThick, length}, road.pavement);
                    const Mesh street = MeshKit::Box({asphalt, SlabThick, length}, road.asphalt);
                    return MeshKit::Merge({{gardens, slab(-(GardensFrom + GardensTo) / 2, 0.04f)},
                                           {side, slab(-(BackFronts + pavement / 2), 0.14f)},
                                           {street, slab(-(BackFronts + pavement + asphalt / 2), 0.03f)},
                                           {side, slab(-(BackStreetTo - pavement / 2), 0.14f)}});
                }),
            kit::materials::Plain(), true);
    }
    // The back row is turned about: its fronts face away, and its z runs the other way.
    std::vector<Gap> turned;
    for (const Gap& gap : clear) turned.push_back({-gap.to, -gap.from});
    SceneObject& back = block.AddChild("Back row", {-(BackFronts + Setback), 0, 0});
    back.SetLocalEulerAngles({0, 180, 0});
    RowAround(back, city, -half, half, turned, seed + 40, RowKind::Back);
    // Its shadows fall on the gardens and the back street, which the camera over the road never sees.
    for (const Ref<MeshRenderer>& renderer : back.GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->castShadows = false;
}

}  // namespace

Template RoadsideHouses(Location city, float length, Gap gap, Gap back) {
    return Template(
        fmt::format("Roadside houses {} {} {} {} {} {}", int(city), length, gap.from, gap.to, back.from, back.to),
        [city, length, gap, back](SceneObject& root) {
            // The straight end's anchor is the left one, so no variant moves there.
            root.Add<SubBuildingPosition>().straightBuildingOffset.assign(3, Vec3(0));
            for (int variant = 0; variant < 3; variant++) {
                SceneObject& row = root.AddChild(fmt::format("Variant {}", variant + 1));
                RowAround(row, city, -length / 2, length / 2, gap, variant * 3);
                const Gap clear[] = {gap, back};
                BackBlock(row, city, length, clear, variant * 3);
            }
        });
}

Template LastStopHouses(Location city, float length, float ahead, Gap gap, Gap back) {
    return Template(
        fmt::format("Last stop {} {} {} {} {} {} {}", int(city), length, ahead, gap.from, gap.to, back.from, back.to),
        [=](SceneObject& root) {
            for (int variant = 0; variant < 2; variant++) {
                SceneObject& row = root.AddChild(fmt::format("Variant {}", variant + 1));
                // The stop's building: wider and taller than its neighbours, with a shop front.
                const float wide = 12;
                if (city_content::StyleOf(city).walkUps)
                    kit::BuildWalkUp(row, "Last stop", {.width = wide, .depth = 12, .floors = 5, .style = variant * 2},
                                     {-Setback, 0, ahead}, FacingRoad);
                else
                    kit::BuildTownHouse(row, "Last stop", city_content::LastStopOf(city, variant, wide),
                                        {-Setback, 0, ahead}, FacingRoad);
                RowAround(row, city, -length / 2, ahead - wide / 2 - 0.8f, gap, 10 + variant);
                RowAround(row, city, ahead + wide / 2 + 0.8f, length / 2, gap, 12 + variant);
                const Gap clear[] = {gap, back};
                BackBlock(row, city, length, clear, 10 + variant);
            }
        });
}

Template MonumentPlaza(Location city, float length, float ahead, Gap gap, Gap back) {
    return Template(
        fmt::format("Monument plaza {} {} {} {} {} {} {}", int(city), length, ahead, gap.from, gap.to, back.from,
                    back.to),
        [=](SceneObject& root) {
            // The plaza opens the row where the passenger gets out; the monument looks over it at the road, as close
            // as its front allows, so that it stands over the street as the car comes in.
            constexpr float Opening = 30, PlazaDeep = 36;
            RowAround(root, city, -length / 2, ahead - Opening / 2, gap, 20);
            RowAround(root, city, ahead + Opening / 2, length / 2, gap, 21);
            SceneObject& plaza = root.AddChild("Plaza", {-PlazaDeep / 2, 0.02f, ahead});
            const Color paving = city_content::LookOf(city).road.pavement.Lighter(0.05f);
            plaza.Add<MeshRenderer>(kit::MeshCache::Get(fmt::format("monument plaza {}", int(city)),
                                                        [&] {
                                                            return MeshKit::Box({PlazaDeep, 0.1f, Opening}, paving);
                                                        }),
                                    kit::materials::Plain(), true);
            for (float z : {-Opening / 2 + 2.5f, Opening / 2 - 2.5f})
                kit::Plant(plaza, city_content::PlantOf(city, int(z)), {PlazaDeep / 2 - 1.6f, 0.05f, z}, int(z) + 3);

            SceneObject& site = root.AddChild("Monument", {-(city_content::MonumentFront(city) + 1.1f), 0, ahead});
            auto& control = site.Add<LastMonumentBuildingsControl>();
            control.lastMonumentBuildings.resize(LocationCount);
            control.ConfettiParticle = city_content::Confetti();
            // The bursts open over the monument's crown, or high enough over a low one to be seen from the road.
            control.ParticleSpawnPositionLower.resize(LocationCount);
            control.ParticleSpawnPositionUpper.resize(LocationCount);
            for (int i = 0; i < LocationCount; i++) {
                const float top = std::max(city_content::MonumentHeight(Location(i)) * 0.7f, 14.f);
                control.ParticleSpawnPositionLower[std::size_t(i)] = Vec3(-7, top, -7);
                control.ParticleSpawnPositionUpper[std::size_t(i)] = Vec3(7, top + 8, 7);
            }
            SceneObject& monument = city_content::BuildMonument(site, city, {}, FacingRoad);
            monument.SetActive(false);
            // Only this city's monument is built; the others' entries stay empty.
            control.lastMonumentBuildings[std::size_t(city)] = monument;
            // Behind the plaza the block stays open as far back as the monument may reach.
            const Gap clear[] = {gap, back, {ahead - Opening / 2 - 1, ahead + Opening / 2 + 1}};
            BackBlock(root, city, length, clear, 20);
        });
}

void PlaceFurniture(SceneObject& segment, MainSegmentControl& control, Location city, const FurnitureLayout& layout) {
    using namespace kit::StreetFurniture;
    using kit::RoadSizes::KerbWidth;
    using kit::RoadSizes::PavementHeight;
    using kit::RoadSizes::PavementWidth;
    const city_content::StreetStyle& style = city_content::StyleOf(city);
    const float middle = layout.length / 2, clear = layout.roadHalf + KerbWidth + PavementWidth + 1;
    auto open = [&](float side, float z) {
        if (((side < 0 && layout.leftOpening) || (side > 0 && layout.rightOpening)) && std::abs(z - middle) < clear)
            return false;
        // The waiting passenger stands on the left pavement just before the stop.
        return !(side < 0 && layout.stopZ >= 0 && z > layout.stopZ - 6 && z < layout.stopZ + 5);
    };
    for (int variant = 0; variant < 2; variant++) {
        SceneObject& set = segment.AddChild(fmt::format("Street furniture {}", variant + 1));
        (variant == 0 ? control.Variation_01_Objects : control.Variation_02_Objects).emplace_back(set);
        for (float side : {-1.f, 1.f}) {
            const float x = side * (layout.roadHalf + KerbWidth);
            for (float z = 6 + float(variant) * 4; z < layout.length - 3; z += 13)
                if (open(side, z)) {
                    const int n = int(z) + variant + (side > 0 ? 100 : 0);
                    kit::Plant(set, city_content::PlantOf(city, n), {x + side * 1.3f, PavementHeight, z}, n);
                }
            for (float z = 12; z < layout.length - 3; z += 26)
                if (open(side, z)) {
                    if (variant == 0)
                        Lamp(set, {x + side * 0.5f, PavementHeight, z}, side > 0 ? 180 : 0);
                    else
                        Bench(set, {x + side * 3.2f, PavementHeight, z}, side > 0 ? 90 : -90);
                }
            if (variant == 1)
                for (float z = 20; z < layout.length - 3; z += 30) {
                    if (open(side, z)) Bin(set, {x + side * 3.6f, PavementHeight, z + 2});
                    if (!open(side, z + 8)) continue;
                    if (style.phoneBoxes)
                        PhoneBox(set, {x + side * 3.0f, PavementHeight, z + 8}, side > 0 ? 90 : -90,
                                 kit::palette::PillarBoxRed);
                    else if (style.walkUps)
                        Hydrant(set, {x + side * 0.45f, PavementHeight, z + 8});
                }
        }
    }
}

}  // namespace level_content
