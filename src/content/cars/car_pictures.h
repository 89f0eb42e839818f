#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"

class Sprite;

/// The garage's pictures of the player's cars: one picture of each car in a cell of one shared texture, which
/// `CarPictureStudio` draws from the models once a screen first shows one. The pictures exist, blank, before they are
/// drawn, so that screens can link to them from the start.
namespace content::cars::CarPictures {

inline constexpr int Columns = 8, Rows = 7;
/// No screen shows a picture wider than 230 units of the canvas, so a cell gives each pixel a texel of its own up to a
/// window of the canvas's own size.
inline constexpr int CellWidth = 240, CellHeight = 180;
/// Behind every car: a pale sky, as the garage's cards are.
inline constexpr Color Backdrop = Color::Hex(0xe4f1f8);

const SharedTexture& Atlas();
/// The cell of the car at `index` in garage order, counted over every group, as a camera's viewport on the atlas.
ViewportRect Cell(int index);
/// The picture of the car at `index`, registered as "Car picture N".
Sprite* Picture(int index);

}  // namespace content::cars::CarPictures
