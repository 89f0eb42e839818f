#pragma once

/// The picture that the game draws and the finger touches, in pixels, with the origin at the bottom left.
namespace Screen {

int Width();
int Height();
void Resize(int width, int height);

}  // namespace Screen
