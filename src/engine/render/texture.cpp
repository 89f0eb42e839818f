#include "engine/render/texture.h"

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

Texture::~Texture() {
    if (_deviceHandle && _deviceGeneration == currentGeneration && Releaser()) Releaser()(_deviceHandle);
}
