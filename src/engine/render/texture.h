#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/image.h"

enum class TextureFilter { Linear, Nearest };

/// A picture the renderer can sample: either pixels from memory, uploaded again whenever they change, or a target that
/// a camera draws into. Shared by everything that shows it; the GPU copy lives as long as the texture.
class Texture {
public:
    /// From pixels in memory. Mipmapped when `mipmaps`.
    explicit Texture(Image image, TextureFilter filter = TextureFilter::Linear, bool mipmaps = false);
    /// A target of that size for a camera to draw into (colour and depth).
    static std::shared_ptr<Texture> RenderTarget(int width, int height);
    /// Pixels of that size that `paint` makes when they are first needed: a picture that may never be shown costs
    /// neither the time nor the memory of painting it until it is. Painting a picture of another size throws.
    static std::shared_ptr<Texture> Painted(int width, int height, std::function<Image()> paint,
                                            TextureFilter filter = TextureFilter::Linear, bool mipmaps = false);
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsRenderTarget() const { return _renderTarget; }
    TextureFilter Filter() const { return _filter; }
    bool HasMipmaps() const { return _mipmaps; }

    /// For a render target: something was to be drawn with it before any camera had drawn into it, so that whoever
    /// draws it can wait until it is first shown.
    bool IsWanted() const { return _wanted; }
    void MarkWanted() const { _wanted = true; }

    /// The pixels in memory, painted first if they are still to be; empty for a render target.
    const Image& Pixels() const;
    /// Change the pixels through this; the renderer uploads them before their next use. Throws once they are freed.
    Image& EditPixels();
    /// For a picture made by `Painted`: lets go of its pixels and of the device's copy, so that it is painted again
    /// when it is next needed (an edit made since is lost with them). Does nothing to any other texture.
    void Unpaint();
    /// For a picture made by `Painted`: its pixels are in memory.
    bool IsPainted() const { return _painted; }
    /// For pixels that nothing reads again once the device has them (a glyph page): they are freed after their next
    /// upload, or now if the device has them already. From then on they change only by `WriteRegion`.
    void KeepOnDeviceOnly();
    /// Puts `region`, of the same kind of pixels, at column `x` and row `y`: into the pixels while they are in memory,
    /// and once they live on the device only, into its copy before the texture's next use. Throws for a region that
    /// does not fit or is of the other kind.
    void WriteRegion(int x, int y, Image region);
    /// For the renderer: a region written since the pixels went to the device, at its corner.
    struct Region {
        int x = 0, y = 0;
        Image pixels;
    };
    /// For the renderer: the regions it is still to put on the device's copy, oldest first; `MarkUploaded` clears them.
    const std::vector<Region>& PendingRegions() const { return _pending; }
    /// The pixels live on the device only.
    bool OnDeviceOnly() const { return _freed; }
    /// The pixels were freed and the device that held them is gone (a lost context): whoever made them makes them
    /// again.
    bool PixelsLost() const;
    /// For the renderer: the current pixels are on the device.
    void MarkUploaded() const;
    std::uint32_t Version() const { return _version; }

    /// For the renderer: its handle for this texture, 0 until it has made one.
    std::uint32_t& DeviceHandle() const { return _deviceHandle; }
    std::uint32_t& DeviceVersion() const { return _deviceVersion; }
    /// Which device made the handle: one made by a device that is gone (a lost context) means nothing to the next.
    std::uint32_t& DeviceGeneration() const { return _deviceGeneration; }

private:
    Texture() = default;

    mutable Image _image;
    /// What paints the pixels of a picture made by `Painted`.
    mutable std::function<Image()> _paint;
    mutable bool _painted = false;
    int _width = 0;
    int _height = 0;
    TextureFilter _filter = TextureFilter::Linear;
    bool _mipmaps = false;
    bool _renderTarget = false;
    std::uint32_t _version = 1;
    mutable std::uint32_t _deviceHandle = 0;
    mutable std::uint32_t _deviceVersion = 0;
    mutable std::uint32_t _deviceGeneration = 0;
    mutable bool _wanted = false;
    bool _deviceOnly = false;
    mutable bool _freed = false;
    /// Bytes a pixel, kept once the pixels are freed.
    mutable int _channels = 4;
    mutable std::vector<Region> _pending;
    /// The device that had the pixels when they were freed.
    mutable std::uint32_t _freedGeneration = 0;
};

using SharedTexture = std::shared_ptr<Texture>;
