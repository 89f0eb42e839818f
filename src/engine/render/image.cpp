/*
 * Creates, reads, edits, shrinks, saves and loads pixel pictures held in one tightly packed byte
 * vector. The code relies on `rgba` holding exactly width x height x channels bytes, so whatever
 * changes a side or the channel count must resize it too. Colours go in as floats through one
 * clamping conversion and come out divided by 255. Coverage images take their own branch when
 * pixels are read, written or saved, while halving works for both layouts.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/core/exceptions.h"

namespace {

std::uint8_t ToByte(float channel) {
    return std::uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

Image::Image(int width, int height, Color fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw ArgumentException(fmt::format("An image cannot be {} x {}", width, height));
    // Widened before multiplying: 40000 x 40000 x 4 would overflow an int. A zero side passes the
    // check and leaves the vector empty.
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    std::uint8_t pixel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy_n(pixel, 4, &rgba[i]);
}

Image Image::Coverage(int width, int height, float alpha) {
    if (width < 0 || height < 0) throw ArgumentException(fmt::format("An image cannot be {} x {}", width, height));
    // Starts from the default constructor because the filling one would allocate four bytes a
    // pixel.
    Image image;
    image.width = width;
    image.height = height;
    image.channels = 1;
    image.rgba.assign(std::size_t(width) * std::size_t(height), ToByte(alpha));
    return image;
}

Image Image::HalfSize() const {
    Image half;
    half.width = std::max(1, width / 2);
    half.height = std::max(1, height / 2);
    half.channels = channels;
    half.rgba.resize(std::size_t(half.width) * std::size_t(half.height) * std::size_t(channels));
    // An empty source still yields sides of at least one, with zeroed bytes: 0 x 8 becomes 1 x 4.
    if (IsEmpty()) return half;
    const auto stride = std::size_t(width) * std::size_t(channels);
    for (int y = 0; y < half.height; y++) {
        // A side of one pixel has no second row or column to average with.
        const std::uint8_t* top = &rgba[std::size_t(std::min(2 * y, height - 1)) * stride];
        const std::uint8_t* bottom = &rgba[std::size_t(std::min(2 * y + 1, height - 1)) * stride];
        std::uint8_t* out = &half.rgba[std::size_t(y) * std::size_t(half.width) * std::size_t(channels)];
        for (int x = 0; x < half.width; x++) {
            // A width of 5 halves to 2, reading columns 0 to 3; a width of 1 reads column 0 twice.
            const auto left = std::size_t(std::min(2 * x, width - 1)) * std::size_t(channels);
            const auto right = std::size_t(std::min(2 * x + 1, width - 1)) * std::size_t(channels);
            // Adding 2 before dividing by 4 rounds to nearest: 0, 0, 1 and 1 give 1, not 0.
            for (int c = 0; c < channels; c++)
                *out++ = std::uint8_t((top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
        }
    }
    return half;
}

Color Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw OutOfRangeException(fmt::format("Pixel ({}, {}) is outside a {} x {} image", x, y, width, height));
    if (IsCoverage()) return Colors::White.WithAlpha(rgba[std::size_t(y) * width + x] / 255.f);
    const std::uint8_t* pixel = &rgba[(std::size_t(y) * width + x) * 4];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw OutOfRangeException(fmt::format("Pixel ({}, {}) is outside a {} x {} image", x, y, width, height));
    if (IsCoverage()) {
        rgba[std::size_t(y) * width + x] = ToByte(color.a);
        return;
    }
    std::uint8_t* pixel = &rgba[(std::size_t(y) * width + x) * 4];
    pixel[0] = ToByte(color.r), pixel[1] = ToByte(color.g), pixel[2] = ToByte(color.b), pixel[3] = ToByte(color.a);
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (IsEmpty()) throw InvalidOperationException(fmt::format("Cannot save an empty image to {}", file.string()));
    if (IsCoverage()) {
        // The copy has four channels, so the nested call goes straight to the writer.
        Image expanded(width, height, Colors::White);
        for (std::size_t i = 0; i < rgba.size(); i++) expanded.rgba[i * 4 + 3] = rgba[i];
        return expanded.SavePng(file);
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4))
        throw Exception(fmt::format("Cannot write the picture {}", file.string()));
}

Image Image::LoadPng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds; `channels` receives the file's
    // own count and does not affect the result.
    std::uint8_t* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) throw Exception(fmt::format("Cannot read the picture {}: {}", file.string(), stbi_failure_reason()));
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + std::size_t(width) * height * 4);
    // stb owns its buffer, so it is released once the pixels are copied.
    stbi_image_free(pixels);
    return image;
}
