/*
 * Gives each city its colours for sky, sunlight, road and ground. A table of tints, one for each
 * city, is turned into full looks the first time `LookOf` is called, and later calls return
 * references into that same array. The array is indexed by the city's enum value, so the order of
 * the entries in the code does not matter.
 */
#include "content/cities/city_look.h"

#include <array>

#include "content/kit/palette.h"

namespace city_content {
namespace {

using C = Color;

// The table fills this by position and every member is a colour, so two swapped values would still
// compile and would show up only on screen.
struct Tint {
    C sky, light, asphalt, kerb, pavement, paint, centre, ground;
};

CityLook Make(Location city, const Tint& t) {
    CityLook look{.city = city, .sky = t.sky, .light = t.light, .road = {}, .ground = t.ground};
    look.road.asphalt = t.asphalt;
    look.road.kerb = t.kerb;
    look.road.pavement = t.pavement;
    // The joints have no entry in the table: they are the pavement's colour made a little darker,
    // so they follow it when a city's pavement is changed.
    look.road.joint = t.pavement.Darker(0.07f);
    look.road.paint = t.paint;
    look.road.centreLine = t.centre;
    return look;
}

std::array<CityLook, LocationCount> Looks() {
    using L = Location;
    // Markings that the cities share. The centre line is given apart from the other paint, because
    // some cities have it white and others yellow.
    const C white = kit::palette::LaneWhite, yellow = kit::palette::LaneYellow;
    std::array<CityLook, LocationCount> looks;
    // Writes a city's look into the slot of its enum value. A city left out of the list below
    // would keep a default look, which calls itself New York and has none of the table's colours.
    auto set = [&](L city, Tint tint) { looks[std::size_t(city)] = Make(city, tint); };
    set(L::NewYorkCity, {kit::palette::Sky, C::Hex(0xfff0d8), kit::palette::Asphalt, kit::palette::Kerb,
                         kit::palette::Pavement, white, yellow, kit::palette::Pavement.Darker(0.12f)});
    // A hot white sun over sand.
    set(L::Egypt, {C::Hex(0xbfe6f2), C::Hex(0xffe2b0), C::Hex(0x6e6862), C::Hex(0xd4b98a), C::Hex(0xe9d4a6), white,
                   C::Hex(0xf2c14e), C::Hex(0xd9bd86)});
    // A soft grey-blue sky, grey flags and a white centre line.
    set(L::London, {C::Hex(0xbcd3e2), C::Hex(0xfff3e4), C::Hex(0x52565e), C::Hex(0xb6b1a8), C::Hex(0xd2cec6), white,
                    white, C::Hex(0xa9b48f)});
    set(L::SouthKorea, {C::Hex(0xb5e2f4), C::Hex(0xfff8f2), C::Hex(0x585e68), C::Hex(0xd4cfc9), C::Hex(0xe9e3df), white,
                        yellow, C::Hex(0xc9d8c8)});
    set(L::Paris, {C::Hex(0xbfdcf0), C::Hex(0xfff0dc), C::Hex(0x5d6067), C::Hex(0xc7c0b2), C::Hex(0xdcd4c4), white,
                   white, C::Hex(0xc8c0ae)});
    // Bright harbour light.
    set(L::Sydney, {C::Hex(0x8fd3f5), C::Hex(0xfff7e4), C::Hex(0x5a616d), C::Hex(0xd0ccc2), C::Hex(0xe6e0d4), white,
                    yellow, C::Hex(0xa6cf8a)});
    // Snow on the ground and a cold light.
    set(L::Moscow, {C::Hex(0xcadfec), C::Hex(0xf2f5ff), C::Hex(0x5b606a), C::Hex(0xe4e8ec), C::Hex(0xe9edf0), white,
                    yellow, C::Hex(0xf1f4f7)});
    // The low sun of a late afternoon.
    set(L::LosAngeles, {C::Hex(0xffd9b8), C::Hex(0xffc796), C::Hex(0x615d66), C::Hex(0xe0cdb8), C::Hex(0xeedfcc), white,
                        yellow, C::Hex(0xd8c49a)});
    set(L::Brazil, {C::Hex(0x9edbf2), C::Hex(0xfff0cf), C::Hex(0x5a5f66), C::Hex(0xf2c230), C::Hex(0xeceae4), white,
                    C::Hex(0xf7d046), C::Hex(0x86c46a)});
    // A warm haze.
    set(L::India, {C::Hex(0xe3e6de), C::Hex(0xffe5bf), C::Hex(0x66625f), C::Hex(0xc9a37a), C::Hex(0xd9b99a), white,
                   yellow, C::Hex(0xc9b48a)});
    set(L::Italy, {C::Hex(0xaad8f0), C::Hex(0xffefd0), C::Hex(0x5f5e63), C::Hex(0xd7c3a4), C::Hex(0xe2cfae), white,
                   white, C::Hex(0xb5b67a)});
    return looks;
}

}  // namespace

// A value outside the enum's range, such as -1, gets the look in slot 0 instead of reading past
// the array, so the reference is always to a real entry.
const CityLook& LookOf(Location city) {
    static const std::array<CityLook, LocationCount> looks = Looks();
    const int index = int(city);
    return looks[std::size_t(index >= 0 && index < LocationCount ? index : 0)];
}

}  // namespace city_content
