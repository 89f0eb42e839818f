#include "content/cars/car_pictures.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"

namespace content::cars::CarPictures {

const SharedTexture& Atlas() {
    static const SharedTexture atlas = Texture::RenderTarget(Columns * CellWidth, Rows * CellHeight);
    return atlas;
}

ViewportRect Cell(int index) {
    int column = index % Columns, row = index / Columns;
    // A camera drawing into a texture stores its picture top row first, so rows count down from the top here as
    // they do in the sprite's uv.
    return {float(column) / Columns, float(row) / Rows, 1.f / Columns, 1.f / Rows};
}

Sprite* Picture(int index) {
    std::string name = fmt::format("Car picture {}", index);
    if (Sprite* known = Sprites::Find(name)) return known;
    ViewportRect cell = Cell(index);
    return Sprites::Register(name, Atlas(), {cell.x, cell.y}, {cell.x + cell.width, cell.y + cell.height});
}

}  // namespace content::cars::CarPictures
