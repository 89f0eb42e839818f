#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

/// Pixels in memory: rows from the top, four bytes each (RGBA, sRGB, straight alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int width, int height, Color fill = Colors::Clear);

    bool IsEmpty() const { return width == 0 || height == 0; }
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Throws, naming the file, when it cannot be written or read.
    void SavePng(const std::filesystem::path& file) const;
    static Image LoadPng(const std::filesystem::path& file);
};
