#include "engine/core/screen.h"

#include <fmt/format.h>

#include "engine/core/exceptions.h"

namespace {

// The window's size until the platform says otherwise.
int width = 540, height = 960;

}  // namespace

namespace Screen {

int Width() {
    return width;
}

int Height() {
    return height;
}

void Resize(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0)
        throw ArgumentException(fmt::format("A screen of {} x {} pixels cannot be drawn.", newWidth, newHeight));
    width = newWidth, height = newHeight;
}

}  // namespace Screen
