#include "content/cities/city_look.h"

#include <array>

#include "content/kit/palette.h"

namespace city_content {
namespace {

CityLook NewYork() {
    return {.city = Location::NewYorkCity,
            .sky = kit::palette::Sky,
            .light = Color::Hex(0xfff0d8),
            .road = {},
            .ground = kit::palette::Pavement.Darker(0.12f)};
}

std::array<CityLook, LocationCount> Looks() {
    std::array<CityLook, LocationCount> looks;
    for (int i = 0; i < LocationCount; i++) {
        looks[std::size_t(i)] = NewYork();
        looks[std::size_t(i)].city = Location(i);
    }
    return looks;
}

}  // namespace

const CityLook& LookOf(Location city) {
    static const std::array<CityLook, LocationCount> looks = Looks();
    const int index = int(city);
    return looks[std::size_t(index >= 0 && index < LocationCount ? index : 0)];
}

}  // namespace city_content
