// What each city builds along its road: its own look, rows of houses that keep to their stretch and leave the side
// roads open, and a monument that stands in its plaza clear of the houses and the pavement.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "content/cities/city_look.h"
#include "content/cities/city_picture.h"
#include "content/cities/city_style.h"
#include "content/level/street_sets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "framework/register_types.h"
#include "gameplay/level/last_monument_buildings_control.h"
#include "gameplay/level/register_level_types.h"
#include "support/engine_test.h"

using namespace level_content;

namespace {

// Gives a colour the ordering that `std::set` needs. Alpha is left out, so colours that differ in
// nothing else count as the same.
std::tuple<float, float, float> Key(Color c) {
    return {c.r, c.g, c.b};
}

TEST(CityLook, EveryCityHasItsOwnSkyPavementHousesAndPicture) {
    // Each set drops repeats, so a size below `LocationCount` at the end means that at least two
    // cities share that trait.
    std::set<std::tuple<float, float, float>> skies, pavements;
    std::set<std::string> houses;
    std::set<std::vector<std::uint8_t>> pictures;
    for (int i = 0; i < LocationCount; i++) {
        const auto city = Location(i);
        const city_content::CityLook& look = city_content::LookOf(city);
        EXPECT_EQ(look.city, city);
        skies.insert(Key(look.sky));
        pavements.insert(Key(look.road.pavement));
        const kit::TownHouseOptions house = city_content::HouseOf(city, 0, 20);
        const city_content::StreetStyle& style = city_content::StyleOf(city);
        // All cities with walk-ups get the same key, so at most one city may have them. The others
        // are told apart by the red and green of their first house's wall and by its roof; a
        // difference in blue alone would not count.
        houses.insert(style.walkUps ? "walk-ups"
                                    : fmt::format("{} {} {}", house.wall.r, house.wall.g, int(house.roofKind)));
        EXPECT_FALSE(style.plants.empty()) << NameOf(city);
        // Compares the raw pixel bytes, so two pictures are equal only if they match throughout.
        pictures.insert(city_content::PaintCityPicture(city).rgba);
    }
    EXPECT_EQ(skies.size(), std::size_t(LocationCount));
    EXPECT_EQ(pavements.size(), std::size_t(LocationCount));
    EXPECT_EQ(houses.size(), std::size_t(LocationCount));
    EXPECT_EQ(pictures.size(), std::size_t(LocationCount));
}

TEST(CityStyle, HousesFitTheRoomTheyAreGivenAndNeighboursDiffer) {
    // Starts at 1, so the first city is not held to these rules.
    for (int i = 1; i < LocationCount; i++) {
        const auto city = Location(i);
        // From a narrow leftover to ample room: a house has to shrink to 3 where needed and still
        // keep at least one floor.
        for (float room : {3.f, 6.5f, 40.f})
            for (int n = 0; n < 12; n++) {
                const kit::TownHouseOptions house = city_content::HouseOf(city, n, room);
                EXPECT_LE(house.width, room) << NameOf(city) << " house " << n;
                EXPECT_GE(house.floors, 1) << NameOf(city);
            }
        // Compares twelve neighbouring pairs, houses 0 to 12, with the same ample room for each. A
        // pair counts as alike only when wall, width and floors all agree, and two such pairs in
        // twelve are accepted.
        int differing = 0;
        for (int n = 0; n < 12; n++) {
            const auto a = city_content::HouseOf(city, n, 40), b = city_content::HouseOf(city, n + 1, 40);
            differing += !(a.wall == b.wall && a.width == b.width && a.floors == b.floors);
        }
        EXPECT_GE(differing, 10) << NameOf(city) << ": a row is not one house over and over";
    }
}

class CityStreetsTest : public EngineTest {
protected:
    CityStreetsTest() {
        Framework::RegisterTypes();
        GameplayLevel::RegisterTypes();
    }

    /// The world bounds of every house under `root`: those of the street's own row, or with `behind` also those of the
    /// next street's row behind it.
    static std::vector<Bounds> Houses(const SceneObject& root, bool behind = false) {
        // Goes by the exact object names the street sets use, so renaming a house there would
        // empty this list. Inactive objects are included because a variant or a plaza may be
        // switched off when it is measured.
        std::vector<Bounds> houses;
        for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include))
            if (renderer->Owner().Name() == "House" || (behind && renderer->Owner().Name() == "Back house"))
                houses.push_back(renderer->WorldBounds());
        return houses;
    }

    static bool Overlap(const Bounds& a, const Bounds& b, float margin) {
        // The boxes must cross on all three axes, and by more than `margin` on each. With a margin
        // of 0.05, one ending at x = 2 and one starting at 1.97 do not overlap, since 1.97 is not
        // below 1.95.
        return a.min.x < b.max.x - margin && b.min.x < a.max.x - margin && a.min.z < b.max.z - margin &&
               b.min.z < a.max.z - margin && a.min.y < b.max.y - margin && b.min.y < a.max.y - margin;
    }
};

TEST_F(CityStreetsTest, RowsKeepToTheirStretchAndLeaveTheSideRoadOpen) {
    // The row is centred on z = 0, so it runs from -30 to 30, and the side road from -9 to 9
    // leaves two stretches of 21 to build on.
    constexpr float Length = 60;
    const Gap gap{-9, 9};
    for (int i = 0; i < LocationCount; i++) {
        const auto city = Location(i);
        SceneObject& row = Instantiate(RoadsideHouses(city, Length, gap), Scenes::NewObject("Row"));
        ASSERT_EQ(row.ChildCount(), 3) << NameOf(city);
        // The children are alternative rows for the same stretch, so each is measured by itself;
        // taken together their houses would run into one another.
        for (int variant = 0; variant < row.ChildCount(); variant++) {
            std::vector<Bounds> houses = Houses(row.Child(variant));
            ASSERT_GE(houses.size(), 4u) << NameOf(city);
            // Both the walk along the row and the neighbour check further down rely on this order
            // by near end.
            std::ranges::sort(houses, {}, [](const Bounds& b) { return b.min.z; });
            // Each stretch, from the row's end to the side road and on, is built up all along: no bare ground shows
            // between houses or at a corner.
            float reached = -Length / 2;
            // `reached` is the furthest z built up so far. At the side road its own width is taken
            // out of the open ground: with one house ending at -9.5 and the next starting at 9.2,
            // 0.5 + 0.2 = 0.7 stays open, which is under the limit of 1.5.
            for (const Bounds& house : houses) {
                // Across the side road only its own width stands open.
                const float open = reached < gap.to && house.min.z >= gap.to - 0.01f
                                       ? (gap.from - reached) + (house.min.z - gap.to)
                                       : house.min.z - reached;
                EXPECT_LT(open, 1.5f) << NameOf(city) << " variant " << variant << ": bare ground before z "
                                      << house.min.z;
                // Takes the larger value, so a short house beginning beside a longer one cannot
                // move the mark back.
                reached = std::max(reached, house.max.z);
            }
            // The loop above measures only the ground before a house, so the stretch after the
            // last one needs its own check: the row must get beyond z = 28.5.
            EXPECT_GT(reached, Length / 2 - 1.5f) << NameOf(city) << " variant " << variant << ": the row stops short";
            for (std::size_t h = 0; h < houses.size(); h++) {
                const Bounds& house = houses[h];
                const std::string where = fmt::format("{} variant {} house {}", NameOf(city), variant, h);
                EXPECT_GE(house.min.z, -Length / 2 - 0.01f) << where;
                EXPECT_LE(house.max.z, Length / 2 + 0.01f) << where;
                EXPECT_TRUE(house.max.z <= gap.from + 0.01f || house.min.z >= gap.to - 0.01f)
                    << where << " stands in the side road";
                // Fronts face +x from x = 0: shop awnings, stalls and stoops reach a little over the pavement.
                EXPECT_LE(house.max.x, 1.05f) << where;
                EXPECT_GT(house.max.y, 3) << where;
                if (h > 0) EXPECT_GE(house.min.z, houses[h - 1].max.z - 0.01f) << where << " runs into its neighbour";
            }
        }
    }
}

TEST_F(CityStreetsTest, ThePlazaShowsOnlyItsCitysMonumentClearOfTheRowAndThePavement) {
    // `Ahead` is the z of the monument's middle. It may take up 15 to either side, from 8 to 38.
    constexpr float Length = 60, Ahead = 23;
    for (int i = 0; i < LocationCount; i++) {
        const auto city = Location(i);
        SceneObject& plaza = Instantiate(MonumentPlaza(city, Length, Ahead), Scenes::NewObject("Plaza"));
        const Ref<LastMonumentBuildingsControl> control =
            plaza.GetInChildren<LastMonumentBuildingsControl>(Inactive::Include);
        ASSERT_TRUE(control) << NameOf(city);
        ASSERT_EQ(control->lastMonumentBuildings.size(), std::size_t(LocationCount));
        // The slots are indexed by city and the list keeps its full length. Only the plaza's own
        // city has a monument in it; the other slots stay empty.
        for (int other = 0; other < LocationCount; other++)
            EXPECT_EQ(bool(control->lastMonumentBuildings[std::size_t(other)]), other == i)
                << NameOf(city) << " " << other;
        EXPECT_TRUE(control->ConfettiParticle) << NameOf(city);
        ASSERT_EQ(control->ParticleSpawnPositionLower.size(), std::size_t(LocationCount));
        ASSERT_EQ(control->ParticleSpawnPositionUpper.size(), std::size_t(LocationCount));
        // Lower must be below upper on x, y and z alike, so that the space the confetti appears in
        // has a real extent on each axis.
        EXPECT_TRUE(glm::all(glm::lessThan(control->ParticleSpawnPositionLower[std::size_t(i)],
                                           control->ParticleSpawnPositionUpper[std::size_t(i)])));

        SceneObject& monument = *control->lastMonumentBuildings[std::size_t(i)];
        monument.SetActive(true);
        Bounds bounds;
        for (const Ref<MeshRenderer>& renderer : monument.GetAllInChildren<MeshRenderer>(Inactive::Include))
            bounds.Add(renderer->WorldBounds());
        // Without any mesh the bounds would stay empty and the comparisons below would say nothing
        // about the monument, so the test stops here.
        ASSERT_FALSE(bounds.IsEmpty()) << NameOf(city);
        // House fronts stand at x = 0 with the pavement on the positive side, so the monument has
        // to stay at least 0.5 behind that line.
        EXPECT_LE(bounds.max.x, -0.5f) << NameOf(city) << ": off the pavement";
        EXPECT_GE(bounds.min.z, Ahead - 15) << NameOf(city) << ": within the plaza";
        EXPECT_LE(bounds.max.z, Ahead + 15) << NameOf(city) << ": within the plaza";
        EXPECT_GT(bounds.max.y, 10) << NameOf(city) << ": it stands over the street";
        // Includes the back houses, since a monument set back from the street could run into the
        // next street's row as well as its own.
        for (const Bounds& house : Houses(plaza, true))
            EXPECT_FALSE(Overlap(bounds, house, 0.05f)) << NameOf(city) << ": the monument runs into a house";
    }
}

}  // namespace
