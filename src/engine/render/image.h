#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

/// Pixels in memory: rows from the top, four bytes each (RGBA, sRGB, straight alpha), or for a coverage image one
/// byte each, the alpha of white: a quarter of the memory, here and on the device, for what has no colour of its own
/// (glyphs and the UI's soft shapes, tinted as they are drawn).
struct Image {
    int width = 0;
    int height = 0;
    /// Bytes a pixel: 4, or 1 for coverage.
    int channels = 4;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int width, int height, Color fill = Colors::Clear);
    /// White of that alpha everywhere, kept as coverage.
    static Image Coverage(int width, int height, float alpha = 0);

    bool IsEmpty() const { return width == 0 || height == 0; }
    bool IsCoverage() const { return channels == 1; }
    /// On a coverage image only the alpha is kept.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// The next level of a mipmap chain: each side halved, rounded down, and never below one pixel; each pixel the
    /// average of the two by two it covers. An odd side's last row or column is left out, as a box filter does.
    Image HalfSize() const;

    /// Throws, naming the file, when it cannot be written or read.
    void SavePng(const std::filesystem::path& file) const;
    static Image LoadPng(const std::filesystem::path& file);
};
