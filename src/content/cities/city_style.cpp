/*
 * Turns a city and a running number into building plans: constant lists of colours, roofs,
 * windows, ground floors and plants per city are gathered into one table of styles, and house
 * options are drawn from it. The draws are pure arithmetic on the number, so equal arguments give
 * equal results and nothing has to be stored per street. HouseOf plans a house in a row,
 * LastStopOf starts from such a house and overrides parts of it, and PlantOf draws a plant in the
 * same way. All three read the table through StyleOf, which builds it on first use. The order and
 * length of the lists are part of the result, so inserting an entry changes which houses existing
 * numbers produce.
 */
#include "content/cities/city_style.h"

#include <algorithm>
#include <array>

#include "content/kit/palette.h"

namespace city_content {
namespace {

using kit::GroundKind;
using kit::PlantKind;
using kit::RoofKind;
using kit::WindowKind;
using C = Color;
namespace palette = kit::palette;

constexpr C White = C::Hex(0xf7f3ea);

// Sand, ochre and turquoise under flat roofs.
constexpr C EgyptWalls[] = {C::Hex(0xe8c98f), C::Hex(0xd9a85b), C::Hex(0xf0dcb0), C::Hex(0xcf9f62), C::Hex(0xe6bf7e)};
// Trims, roofs, accents and the other lists below are indexed with a mixed number, each under its
// own salt, so position in them carries no meaning. The wall lists are indexed with the plain
// house number, so there the order is the order along the row.
constexpr C EgyptTrims[] = {C::Hex(0xf7ecd2), C::Hex(0xc48a48)};
// Colour and kind of roof are drawn separately, so any colour here can land on any kind in the
// next list but one: a dome may be sandstone and a flat roof turquoise.
constexpr C EgyptRoofs[] = {palette::Sandstone, C::Hex(0x2ab3a6)};
constexpr C EgyptAccents[] = {C::Hex(0x2ab3a6), C::Hex(0x3fa7c9), C::Hex(0x1f8a8a)};
// Repeated entries act as weights: Flat holds three of the four places, so roughly three houses in
// four draw it. Removing a seeming duplicate would make domes more common.
constexpr RoofKind EgyptRoofKinds[] = {RoofKind::Flat, RoofKind::Flat, RoofKind::Flat, RoofKind::Dome};
constexpr WindowKind EgyptWindows[] = {WindowKind::Small, WindowKind::Arched, WindowKind::Small};
constexpr GroundKind EgyptGrounds[] = {GroundKind::Door, GroundKind::Stall, GroundKind::Shop};
constexpr PlantKind EgyptPlants[] = {PlantKind::Palm};

// Brick and cream terraces under slate, with bright front doors.
constexpr C LondonWalls[] = {C::Hex(0xa8493a), C::Hex(0xefe6cf), C::Hex(0x9a5a44), C::Hex(0xe2d6bc), C::Hex(0xb5563f)};
// A list of one entry fixes the choice, since any number modulo 1 is 0.
constexpr C LondonTrims[] = {White};
constexpr C LondonRoofs[] = {C::Hex(0x5d6470), C::Hex(0x6b6f7a)};
constexpr C LondonAccents[] = {palette::PillarBoxRed, C::Hex(0x2f3f6b), C::Hex(0x2f6b4f), C::Hex(0x1d1d24)};
constexpr RoofKind LondonRoofKinds[] = {RoofKind::Gabled};
constexpr WindowKind LondonWindows[] = {WindowKind::Framed};
constexpr GroundKind LondonGrounds[] = {GroundKind::Door, GroundKind::Door, GroundKind::Shop};
constexpr PlantKind LondonPlants[] = {PlantKind::Round};

// White and jade glass towers beside low houses under dark tiles, and cherry trees.
constexpr C SeoulWalls[] = {C::Hex(0xf4f4f0), C::Hex(0xe6ece8), C::Hex(0xd8dee0)};
constexpr C SeoulTrims[] = {C::Hex(0xf9f9f6), C::Hex(0x9fb5b0)};
// Only Glass roofs really range over these four colours. HouseOf replaces the colour on the other
// kinds with the dark 0x3f4852, which is also the third entry here, so a glass tower can draw it
// too.
constexpr C SeoulRoofs[] = {C::Hex(0x5fb3a0), C::Hex(0x6fa8c8), C::Hex(0x3f4852), C::Hex(0x86c7b5)};
constexpr C SeoulAccents[] = {C::Hex(0xef7fa4), C::Hex(0x2a9d8f), C::Hex(0x9a6a45)};
// Half of the entries are Glass, which HouseOf makes into towers of at least 5 floors; Hipped and
// Flat become houses of 2 floors.
constexpr RoofKind SeoulRoofKinds[] = {RoofKind::Glass, RoofKind::Hipped, RoofKind::Glass, RoofKind::Flat};
constexpr WindowKind SeoulWindows[] = {WindowKind::Framed};
constexpr GroundKind SeoulGrounds[] = {GroundKind::Shop, GroundKind::Door};
constexpr PlantKind SeoulPlants[] = {PlantKind::Blossom};

// Limestone blocks under zinc mansards, iron balconies and café awnings.
constexpr C ParisWalls[] = {C::Hex(0xeadfc8), C::Hex(0xe2d4b6), C::Hex(0xf0e7d3), C::Hex(0xd9cba8)};
constexpr C ParisTrims[] = {C::Hex(0xf7f1e2)};
constexpr C ParisRoofs[] = {palette::Zinc, C::Hex(0x5f7893)};
constexpr C ParisAccents[] = {C::Hex(0xb8323a), C::Hex(0x2f6b4f), C::Hex(0x2f4a7a), C::Hex(0x8a2f45)};
constexpr RoofKind ParisRoofKinds[] = {RoofKind::Mansard};
constexpr WindowKind ParisWindows[] = {WindowKind::Framed, WindowKind::Shuttered};
constexpr GroundKind ParisGrounds[] = {GroundKind::Shop};
constexpr PlantKind ParisPlants[] = {PlantKind::Clipped};

// Low white houses under red and blue roofs, and gum trees.
constexpr C SydneyWalls[] = {C::Hex(0xf6f4ee), C::Hex(0xe8eef2), C::Hex(0xe7c79a), C::Hex(0xcfe3ee)};
constexpr C SydneyTrims[] = {White, C::Hex(0x1f7bbf)};
constexpr C SydneyRoofs[] = {C::Hex(0xc0603f), C::Hex(0x5f7c94), C::Hex(0xb5533a)};
constexpr C SydneyAccents[] = {C::Hex(0x1f7bbf), C::Hex(0x2a9dbf), C::Hex(0xf4a261)};
constexpr RoofKind SydneyRoofKinds[] = {RoofKind::Hipped, RoofKind::Hipped, RoofKind::Gabled};
constexpr WindowKind SydneyWindows[] = {WindowKind::Framed};
constexpr GroundKind SydneyGrounds[] = {GroundKind::Door, GroundKind::Shop};
constexpr PlantKind SydneyPlants[] = {PlantKind::Gum};

// Pastel blocks and deep red, gold and green onion domes, firs in the snow.
constexpr C MoscowWalls[] = {C::Hex(0xf2d6a2), C::Hex(0xd9e6d0), C::Hex(0xf0c8c0), C::Hex(0xb93a32), C::Hex(0xf3e6c4)};
constexpr C MoscowTrims[] = {White};
constexpr C MoscowRoofs[] = {C::Hex(0x3f7d5a), palette::Gold, C::Hex(0x3f6fb0), C::Hex(0xb93a32)};
constexpr C MoscowAccents[] = {C::Hex(0xb93a32), C::Hex(0x3f7d5a)};
constexpr RoofKind MoscowRoofKinds[] = {RoofKind::Flat, RoofKind::Onion, RoofKind::Flat, RoofKind::Hipped};
constexpr WindowKind MoscowWindows[] = {WindowKind::Arched, WindowKind::Framed};
constexpr GroundKind MoscowGrounds[] = {GroundKind::Door, GroundKind::Shop};
constexpr PlantKind MoscowPlants[] = {PlantKind::Fir};

// Peach and pink stucco bungalows with teal doors, tall palms.
constexpr C LosAngelesWalls[] = {C::Hex(0xf6c6a0), C::Hex(0xf3e1c7), C::Hex(0xf0b0a8), C::Hex(0xfbe3b0),
                                 C::Hex(0xa8ddd2)};
constexpr C LosAngelesTrims[] = {White, C::Hex(0x2a9d8f)};
constexpr C LosAngelesRoofs[] = {C::Hex(0xc8643b), C::Hex(0xb5533a)};
constexpr C LosAngelesAccents[] = {C::Hex(0x2a9d8f), C::Hex(0x1fb5b0), C::Hex(0xef7f6a)};
constexpr RoofKind LosAngelesRoofKinds[] = {RoofKind::Hipped, RoofKind::Flat, RoofKind::Gabled};
constexpr WindowKind LosAngelesWindows[] = {WindowKind::Framed, WindowKind::Arched};
constexpr GroundKind LosAngelesGrounds[] = {GroundKind::Door, GroundKind::Shop};
// TallPalm is listed twice to be drawn about twice as often as Palm.
constexpr PlantKind LosAngelesPlants[] = {PlantKind::TallPalm, PlantKind::TallPalm, PlantKind::Palm};

// Narrow stacked houses in every bright colour, water tanks on the flat roofs.
constexpr C BrazilWalls[] = {C::Hex(0xf7d046), C::Hex(0x6cc3a0), C::Hex(0xf28b82), C::Hex(0x7fb3e6),
                             C::Hex(0xf4a261), C::Hex(0xc59be0), C::Hex(0x8fd16a)};
constexpr C BrazilTrims[] = {White, C::Hex(0xe2d8c6)};
constexpr C BrazilRoofs[] = {C::Hex(0x9aa3a8)};
constexpr C BrazilAccents[] = {C::Hex(0x2f8f4f), C::Hex(0x2f5fbf), C::Hex(0xf6c343)};
constexpr RoofKind BrazilRoofKinds[] = {RoofKind::Flat};
constexpr WindowKind BrazilWindows[] = {WindowKind::Small, WindowKind::Framed};
constexpr GroundKind BrazilGrounds[] = {GroundKind::Door, GroundKind::Shop, GroundKind::Door};
constexpr PlantKind BrazilPlants[] = {PlantKind::Palm, PlantKind::Round};

// Saffron, rose and blue painted houses with arched windows over market stalls, marble domes.
constexpr C IndiaWalls[] = {C::Hex(0xf4a53b), C::Hex(0xe97a9a), C::Hex(0x8fc9d9), C::Hex(0xf6d25e), C::Hex(0xf3efe6)};
constexpr C IndiaTrims[] = {palette::Marble, C::Hex(0xd9c7a8)};
constexpr C IndiaRoofs[] = {palette::Marble, C::Hex(0xf4a53b)};
constexpr C IndiaAccents[] = {C::Hex(0xd6336c), C::Hex(0xf08c00), C::Hex(0x2f9e44), C::Hex(0x5f3dc4)};
constexpr RoofKind IndiaRoofKinds[] = {RoofKind::Flat, RoofKind::Flat, RoofKind::Dome};
constexpr WindowKind IndiaWindows[] = {WindowKind::Arched};
constexpr GroundKind IndiaGrounds[] = {GroundKind::Stall, GroundKind::Arcade, GroundKind::Stall, GroundKind::Door};
constexpr PlantKind IndiaPlants[] = {PlantKind::Palm, PlantKind::Round};

// Ochre and terracotta walls, green shutters, tiled roofs and cypresses.
constexpr C ItalyWalls[] = {C::Hex(0xe6b56a), C::Hex(0xd07a4a), C::Hex(0xf0dcb4), C::Hex(0xe8a58a), C::Hex(0xd9b47a)};
constexpr C ItalyTrims[] = {C::Hex(0xf3e6cc)};
constexpr C ItalyRoofs[] = {C::Hex(0xb85a35), C::Hex(0xc8643b)};
constexpr C ItalyAccents[] = {C::Hex(0x4f6b3a), C::Hex(0x6b7f3a), C::Hex(0x3f5f4a)};
constexpr RoofKind ItalyRoofKinds[] = {RoofKind::Gabled, RoofKind::Hipped};
constexpr WindowKind ItalyWindows[] = {WindowKind::Shuttered};
constexpr GroundKind ItalyGrounds[] = {GroundKind::Arcade, GroundKind::Shop, GroundKind::Door};
constexpr PlantKind ItalyPlants[] = {PlantKind::Cypress, PlantKind::Cypress, PlantKind::Round};

// The one list this city needs, because its style has no walls and HouseOf then draws nothing from
// it.
constexpr PlantKind NewYorkPlants[] = {PlantKind::Round};

// Builds the table indexed by the integer value of Location. Entries not assigned here keep the
// defaults of StreetStyle, with empty lists. The spans only point at the arrays above, which live
// as long as the program; an array local to this function would leave them dangling.
std::array<StreetStyle, LocationCount> Styles() {
    std::array<StreetStyle, LocationCount> s;
    // With walls left empty, HouseOf returns a default house for this city, whatever the number or
    // the room.
    s[int(Location::NewYorkCity)] = {.walkUps = true, .plants = NewYorkPlants};
    // Designated initialisers have to follow the order in which StreetStyle declares its fields. A
    // field left out takes its default, so widths here run from 7 to 10.
    s[int(Location::Egypt)] = {.walls = EgyptWalls,
                               .trims = EgyptTrims,
                               .roofs = EgyptRoofs,
                               .accents = EgyptAccents,
                               .roofKinds = EgyptRoofKinds,
                               .windows = EgyptWindows,
                               .grounds = EgyptGrounds,
                               .minFloors = 2,
                               .maxFloors = 4,
                               .roofClutter = true,
                               .plants = EgyptPlants};
    s[int(Location::London)] = {.walls = LondonWalls,
                                .trims = LondonTrims,
                                .roofs = LondonRoofs,
                                .accents = LondonAccents,
                                .roofKinds = LondonRoofKinds,
                                .windows = LondonWindows,
                                .grounds = LondonGrounds,
                                .minFloors = 3,
                                .maxFloors = 4,
                                .minWidth = 6,
                                .maxWidth = 7.5f,
                                .roofClutter = true,
                                .plants = LondonPlants,
                                .phoneBoxes = true};
    // The wide range of floors serves two kinds of building. HouseOf raises Glass to at least 5,
    // so draws of 2 to 5 all give 5 and the tallest have 8, while the other kinds are cut down to
    // 2.
    s[int(Location::SouthKorea)] = {.walls = SeoulWalls,
                                    .trims = SeoulTrims,
                                    .roofs = SeoulRoofs,
                                    .accents = SeoulAccents,
                                    .roofKinds = SeoulRoofKinds,
                                    .windows = SeoulWindows,
                                    .grounds = SeoulGrounds,
                                    .minFloors = 2,
                                    .maxFloors = 8,
                                    .minWidth = 8,
                                    .maxWidth = 11,
                                    .plants = SeoulPlants};
    // In a row HouseOf caps roofs other than Glass at 4 floors, so with a minimum of 4 the houses
    // here all have 4. The maximum of 5 still counts in LastStopOf. A balconyEvery of 1 gives
    // every house balconies.
    s[int(Location::Paris)] = {.walls = ParisWalls,
                               .trims = ParisTrims,
                               .roofs = ParisRoofs,
                               .accents = ParisAccents,
                               .roofKinds = ParisRoofKinds,
                               .windows = ParisWindows,
                               .grounds = ParisGrounds,
                               .minFloors = 4,
                               .maxFloors = 5,
                               .minWidth = 9,
                               .maxWidth = 11,
                               .balconyEvery = 1,
                               .plants = ParisPlants};
    s[int(Location::Sydney)] = {.walls = SydneyWalls,
                                .trims = SydneyTrims,
                                .roofs = SydneyRoofs,
                                .accents = SydneyAccents,
                                .roofKinds = SydneyRoofKinds,
                                .windows = SydneyWindows,
                                .grounds = SydneyGrounds,
                                .minFloors = 1,
                                .maxFloors = 2,
                                .minWidth = 8,
                                .maxWidth = 11,
                                .balconyEvery = 2,
                                .plants = SydneyPlants};
    // The cap of 4 floors in HouseOf applies here as well: a drawn 5 becomes 4, so houses in a row
    // have 3 or 4.
    s[int(Location::Moscow)] = {.walls = MoscowWalls,
                                .trims = MoscowTrims,
                                .roofs = MoscowRoofs,
                                .accents = MoscowAccents,
                                .roofKinds = MoscowRoofKinds,
                                .windows = MoscowWindows,
                                .grounds = MoscowGrounds,
                                .minFloors = 3,
                                .maxFloors = 5,
                                .minWidth = 9,
                                .maxWidth = 12,
                                .plants = MoscowPlants};
    s[int(Location::LosAngeles)] = {.walls = LosAngelesWalls,
                                    .trims = LosAngelesTrims,
                                    .roofs = LosAngelesRoofs,
                                    .accents = LosAngelesAccents,
                                    .roofKinds = LosAngelesRoofKinds,
                                    .windows = LosAngelesWindows,
                                    .grounds = LosAngelesGrounds,
                                    .minFloors = 1,
                                    .maxFloors = 2,
                                    .minWidth = 8,
                                    .maxWidth = 11,
                                    .plants = LosAngelesPlants};
    s[int(Location::Brazil)] = {.walls = BrazilWalls,
                                .trims = BrazilTrims,
                                .roofs = BrazilRoofs,
                                .accents = BrazilAccents,
                                .roofKinds = BrazilRoofKinds,
                                .windows = BrazilWindows,
                                .grounds = BrazilGrounds,
                                .minFloors = 2,
                                .maxFloors = 4,
                                .minWidth = 5,
                                .maxWidth = 7,
                                .roofClutter = true,
                                .plants = BrazilPlants};
    s[int(Location::India)] = {.walls = IndiaWalls,
                               .trims = IndiaTrims,
                               .roofs = IndiaRoofs,
                               .accents = IndiaAccents,
                               .roofKinds = IndiaRoofKinds,
                               .windows = IndiaWindows,
                               .grounds = IndiaGrounds,
                               .minFloors = 2,
                               .maxFloors = 4,
                               .balconyEvery = 3,
                               .roofClutter = true,
                               .plants = IndiaPlants};
    s[int(Location::Italy)] = {.walls = ItalyWalls,
                               .trims = ItalyTrims,
                               .roofs = ItalyRoofs,
                               .accents = ItalyAccents,
                               .roofKinds = ItalyRoofKinds,
                               .windows = ItalyWindows,
                               .grounds = ItalyGrounds,
                               .minFloors = 3,
                               .maxFloors = 4,
                               .balconyEvery = 3,
                               .roofClutter = true,
                               .plants = ItalyPlants};
    return s;
}

// Wraps any number, negative ones included, into the list. For 5 entries, -1 % 5 is -1, adding 5
// gives 4, and the last remainder leaves 4, the last entry; 7 gives 2. The size is cast to int
// first, as an unsigned size would turn a negative number into a huge one. The list must not be
// empty, since the remainder would divide by zero. T is deduced from a span, so a plain array
// can't be passed directly.
template <class T>
T Pick(std::span<const T> from, int n) {
    return from[std::size_t(((n % int(from.size())) + int(from.size())) % int(from.size()))];
}

/// Spreads neighbouring numbers over the lists, so that no two neighbours share all of their picks.
int Mix(int n, int salt) {
    // Unsigned arithmetic wraps by definition, so large or negative numbers are fine here, where a
    // signed product could overflow. The salt shifts the result so that one house gets unrelated
    // draws for its different parts.
    unsigned x = unsigned(n) * 2654435761u + unsigned(salt) * 40503u;
    // Folds higher bits into the low ones. The low bits of a product depend only on the low bits
    // of its factors, and the small remainders taken by callers would otherwise show short
    // repeating patterns.
    x ^= x >> 13;
    // The result lies between 0 and 1023 and is never negative, which HouseOf relies on when it
    // takes remainders without correcting the sign. For n 0 and salt 1, x is 40503, the fold makes
    // it 40499, and the result is 563.
    return int(x % 1024u);
}

}  // namespace

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. A value outside the range of Location gets the entry at index 0 instead of
// reading past the array.
const StreetStyle& StyleOf(Location city) {
    static const std::array<StreetStyle, LocationCount> styles = Styles();
    const int index = int(city);
    return styles[std::size_t(index >= 0 && index < LocationCount ? index : 0)];
}

// Draws each part with its own salt. Reusing a salt for two parts would tie them together, and
// changing one redraws that part on every street. The roof kind has to be chosen before the floors
// are adjusted, because the limits depend on it.
kit::TownHouseOptions HouseOf(Location city, int n, float room) {
    const StreetStyle& s = StyleOf(city);
    kit::TownHouseOptions house;
    // Walls stand for the whole set of lists: a style that fills them must also fill trims,
    // accents, roof kinds, roofs, windows and grounds, or Pick would get an empty list.
    if (s.walls.empty()) return house;
    const float span = s.maxWidth - s.minWidth;
    // Gives four evenly spaced widths with both ends included: in London 6, 6.5, 7 and 7.5. House
    // 0 mixes to 563, whose remainder by 4 is 3, so it takes the full 7.5 if there is room. A room
    // smaller than minWidth still wins, making the house narrower than its style asks.
    house.width = std::min(room, s.minWidth + span * float(Mix(n, 1) % 4) / 3);
    house.depth = 9;
    // The plain number is used here, not a mixed one, so neighbours step through the list and
    // their walls differ, also where it wraps round.
    house.wall = Pick(s.walls, n);
    house.trim = Pick(s.trims, Mix(n, 2));
    house.accent = Pick(s.accents, Mix(n, 3));
    house.roofKind = Pick(s.roofKinds, Mix(n, 4));
    house.roof = Pick(s.roofs, Mix(n, 5));
    house.windows = Pick(s.windows, Mix(n, 6));
    house.ground = Pick(s.grounds, Mix(n, 7));
    // The 1 makes maxFloors reachable and keeps the divisor above zero when both limits are equal.
    // For house 0 in Egypt the mix is 415, its remainder by 3 is 1, and the house gets 3 floors.
    house.floors = s.minFloors + Mix(n, 8) % (s.maxFloors - s.minFloors + 1);
    // Glass stands only in towers, and towers of other kinds stay low.
    if (house.roofKind == kit::RoofKind::Glass)
        house.floors = std::max(house.floors, 5);
    else
        house.floors = std::min(house.floors, std::max(s.minFloors, 4));
    // Runs after the general limits so that the tighter one holds. House 0 draws a Flat roof and 4
    // floors, passes the cap of 4 unchanged, and ends here with 2 floors and dark tiles.
    if (city == Location::SouthKorea && house.roofKind != kit::RoofKind::Glass) {
        // The low houses under their dark tiles.
        house.roof = Color::Hex(0x3f4852);
        house.floors = std::min(house.floors, 2);
    }
    // Testing for 0 first avoids a remainder by zero. The test is on a mixed number, so a value of
    // 3 means about one house in three at irregular places. House 0 mixes to 963, which divides by
    // 3 but not by 2: it has balconies in India and none in Sydney.
    house.balconies = s.balconyEvery > 0 && Mix(n, 9) % s.balconyEvery == 0;
    house.roofClutter = s.roofClutter;
    return house;
}

// Takes wall, trim, windows, roof colour and balconies from an ordinary house and replaces the
// rest. Variants 0, 1 and 2 start from houses 40, 43 and 46, so in Egypt their walls are entries
// 0, 3 and 1.
kit::TownHouseOptions LastStopOf(Location city, int variant, float width) {
    const StreetStyle& s = StyleOf(city);
    kit::TownHouseOptions house = HouseOf(city, 40 + variant * 3, width);
    // HouseOf treats the width only as an upper limit and stays within the style's maximum;
    // setting it again makes the building exactly as wide as asked.
    house.width = width;
    house.depth = 11;
    house.ground = kit::GroundKind::Shop;
    // One floor above the style's maximum, but no more than 5: Sydney gets 3, Egypt 5, and Paris 5
    // rather than 6. This discards the limits HouseOf applied.
    house.floors = std::clamp(s.maxFloors + 1, 2, 5);
    // Each city's own crown, so the end of the ride is a building to remember.
    switch (city) {
        case Location::Egypt:
        case Location::India: house.roofKind = kit::RoofKind::Dome; break;
        case Location::Moscow:
            // The gold replaces the drawn colour, so the dome looks the same for every variant;
            // the other cities keep the roof colour that HouseOf chose.
            house.roofKind = kit::RoofKind::Onion;
            house.roof = palette::Gold;
            break;
        case Location::Paris: house.roofKind = kit::RoofKind::Mansard; break;
        case Location::SouthKorea:
            house.roofKind = kit::RoofKind::Glass;
            // Has to come after the clamp above, which would hold the tower at 5.
            house.floors = 7;
            break;
        // The remaining cities keep the roof kind drawn for the underlying house, so it can change
        // with the variant.
        default: break;
    }
    // Uses the variant itself, so successive variants step through the accents in order: in Egypt
    // 0, 1 and 2 give three different ones and 3 starts again.
    house.accent = Pick(s.accents, variant);
    return house;
}

// Salt 11 is not used by HouseOf, so plants don't follow the choices of the houses with the same
// number. A style without plants gets Round, which also keeps an empty list away from Pick.
kit::PlantKind PlantOf(Location city, int n) {
    const StreetStyle& s = StyleOf(city);
    return s.plants.empty() ? kit::PlantKind::Round : Pick(s.plants, Mix(n, 11));
}

}  // namespace city_content
