#pragma once

#include "engine/render/image.h"
#include "gameplay/level/location.h"

class Sprite;

// The picture of a city on its name panel: its sky and sun, a row of its houses in their colours, and its monument
// standing over them, painted flat like the rest of the game.
namespace city_content {

inline constexpr int PictureWidth = 640, PictureHeight = 120;

Image PaintCityPicture(Location city);
/// The picture as a sprite, painted once and registered as "City picture <city>".
Sprite* CityPicture(Location city);

}  // namespace city_content
