/*
 * Holds a picture's pixels, painted late where there is a painter, and tracks whether the device's
 * copy is current. Each change raises the version and MarkUploaded records it, so the two numbers
 * differ while an upload is due. A device-only picture drops its pixels once uploaded, and later
 * regions queue up for the device. Handles carry a device generation, and only those of the
 * current one go to the releaser.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/exceptions.h"
#include "engine/render/texture_handles.h"

namespace {

std::function<void(std::uint32_t)>& Releaser() {
    static std::function<void(std::uint32_t)> releaser;
    return releaser;
}

std::uint32_t currentGeneration = 0;

}  // namespace

void TextureHandles::SetReleaser(std::function<void(std::uint32_t)> releaser) {
    Releaser() = std::move(releaser);
}

void TextureHandles::SetGeneration(std::uint32_t generation) {
    currentGeneration = generation;
}

Texture::Texture(Image image, TextureFilter filter, bool mipmaps)
    : _image(std::move(image)), _width(_image.width), _height(_image.height), _filter(filter), _mipmaps(mipmaps) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    if (width <= 0 || height <= 0)
        throw ArgumentException(fmt::format("A render target cannot be {} x {}", width, height));
    std::shared_ptr<Texture> target(new Texture());
    target->_width = width;
    target->_height = height;
    target->_renderTarget = true;
    return target;
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<Image()> paint, TextureFilter filter,
                                          bool mipmaps) {
    if (width <= 0 || height <= 0 || !paint)
        throw ArgumentException(fmt::format("A painted picture cannot be {} x {} or without a painter", width, height));
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_filter = filter;
    texture->_mipmaps = mipmaps;
    texture->_paint = std::move(paint);
    return texture;
}

// Paints at the first call. The painted mark is set only after the size check, so a failed
// painting is tried again next time.
const Image& Texture::Pixels() const {
    if (_paint && !_painted) {
        Image painted = _paint();
        if (painted.width != _width || painted.height != _height)
            throw Exception(fmt::format("A picture to be {} x {} was painted {} x {}", _width, _height, painted.width,
                                        painted.height));
        _image = std::move(painted);
        _painted = true;
    }
    return _image;
}

Image& Texture::EditPixels() {
    if (_freed) throw Exception("The pixels of this picture are on the device only and cannot be changed");
    // Paints first, or a later painting would overwrite the caller's edits.
    Pixels();
    // Raised when the reference is handed out: edits made through it after an upload go unnoticed
    // unless this is called again.
    _version++;
    return _image;
}

// Drops the pixels, edits included, and the device's copy; the next read paints afresh. Without a
// painter the pixels could not be made again, so nothing happens.
void Texture::Unpaint() {
    if (!_paint || !_painted) return;
    _image = Image();
    _painted = false;
    if (_deviceHandle && _deviceGeneration == currentGeneration && Releaser()) Releaser()(_deviceHandle);
    _deviceHandle = 0;
    _version++;
}

void Texture::WriteRegion(int x, int y, Image region) {
    // A freed image no longer knows its channels, so the number saved at upload is used.
    const int channels = _freed ? _channels : Pixels().channels;
    if (region.channels != channels)
        throw ArgumentException(
            fmt::format("A region of {} bytes a pixel cannot go into pixels of {}", region.channels, channels));
    if (x < 0 || y < 0 || x + region.width > _width || y + region.height > _height)
        throw ArgumentException(fmt::format("A region of {} x {} at {}, {} does not fit into {} x {}", region.width,
                                            region.height, x, y, _width, _height));
    _version++;
    if (_freed) {
        _pending.push_back({x, y, std::move(region)});
        return;
    }
    // Copied row by row, as the region is usually narrower: in a picture 256 wide with 4 channels,
    // x 10, y 2 starts at byte (2 * 256 + 10) * 4 = 2088.
    const auto row = std::size_t(region.width) * std::size_t(channels);
    for (int r = 0; r < region.height; r++)
        std::copy_n(&region.rgba[std::size_t(r) * row], row,
                    &_image.rgba[(std::size_t(y + r) * std::size_t(_width) + std::size_t(x)) * std::size_t(channels)]);
}

void Texture::KeepOnDeviceOnly() {
    _deviceOnly = true;
    // Already uploaded and unchanged, so the pixels can go at once; otherwise they go at the next
    // upload.
    if (_deviceHandle && _deviceVersion == _version && _deviceGeneration == currentGeneration) MarkUploaded();
}

bool Texture::PixelsLost() const {
    return _freed && _freedGeneration != currentGeneration;
}

// Call it after the queued regions are sent and the device generation is set: it clears the former
// and copies the latter.
void Texture::MarkUploaded() const {
    _deviceVersion = _version;
    _pending.clear();
    if (!_deviceOnly || _renderTarget || _freed) return;
    // Must come before the image is emptied.
    _channels = _image.channels;
    _image = Image();
    _paint = nullptr;
    _freed = true;
    _freedGeneration = _deviceGeneration;
}

Texture::~Texture() {
    if (_deviceHandle && _deviceGeneration == currentGeneration && Releaser()) Releaser()(_deviceHandle);
}
