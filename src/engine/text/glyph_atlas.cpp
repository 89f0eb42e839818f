#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"

namespace {
/// Empty pixels around each glyph, so that filtering never picks up a neighbour.
constexpr int Padding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : _pageSize(pageSize), _maxPages(maxPages) {}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas(1024, 8);
    return atlas;
}

const AtlasGlyph* GlyphAtlas::Find(const Font& font, std::uint32_t glyph, int pixelSize, float outlinePixels) {
    // Outlines in quarter pixels, so that nearly equal widths share their bitmaps.
    StartOverIfLost();
    Key key{&font, glyph, pixelSize, int(std::lround(outlinePixels * 4))};
    if (auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second.width > 0 ? &found->second : nullptr;
    return Store(key, font.Rasterise(glyph, pixelSize, float(std::get<3>(key)) / 4));
}

const AtlasGlyph* GlyphAtlas::FindPicture(std::uint32_t id, const std::function<GlyphBitmap()>& draw) {
    StartOverIfLost();
    Key key{nullptr, id, 0, 0};
    if (auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second.width > 0 ? &found->second : nullptr;
    return Store(key, draw());
}

const AtlasGlyph& GlyphAtlas::White() {
    constexpr std::uint32_t WhiteId = 0xFFFFFFFF;
    const AtlasGlyph* white = FindPicture(
        WhiteId, [] { return GlyphBitmap{.width = 4, .height = 4, .pixels = std::vector<std::uint8_t>(16, 255)}; });
    return *white;
}

const AtlasGlyph* GlyphAtlas::Store(const Key& key, const GlyphBitmap& bitmap) {
    AtlasGlyph placed{
        .width = bitmap.width, .height = bitmap.height, .left = bitmap.left, .top = bitmap.top, .color = bitmap.color};
    // Too large for a page: remembered as nothing, rather than starting the atlas over for it each time.
    const int side = PageSide(bitmap.color);
    if (bitmap.width + 2 * Padding > side || bitmap.height + 2 * Padding > side) placed.width = 0;
    if (placed.width > 0 && bitmap.height > 0) {
        Page* page = nullptr;
        int x = 0, y = 0;
        if (!Place(bitmap.width, bitmap.height, bitmap.color, page, x, y)) {
            StartOver();
            if (!Place(bitmap.width, bitmap.height, bitmap.color, page, x, y)) return nullptr;
        }
        // A colour page holds the bitmap's RGBA, a coverage page its one byte a pixel.
        Image region = bitmap.color ? Image(bitmap.width, bitmap.height) : Image::Coverage(bitmap.width, bitmap.height);
        std::copy_n(bitmap.pixels.begin(), std::min(bitmap.pixels.size(), region.rgba.size()), region.rgba.begin());
        page->texture->WriteRegion(x, y, std::move(region));
        float size = float(side);
        placed.page = page->texture;
        placed.uvMin = {float(x) / size, float(y) / size};
        placed.uvMax = {float(x + bitmap.width) / size, float(y + bitmap.height) / size};
    } else {
        placed.width = 0;
    }
    auto& stored = _glyphs[key] = std::move(placed);
    return stored.width > 0 ? &stored : nullptr;
}

bool GlyphAtlas::Place(int width, int height, bool color, Page*& page, int& x, int& y) {
    const int side = PageSide(color);
    int w = width + 2 * Padding, h = height + 2 * Padding;
    if (w > side || h > side) return false;
    for (Page& candidate : _pages) {
        if (candidate.full || candidate.color != color) continue;
        if (candidate.cursorX + w > side || h > candidate.shelfHeight) {
            // A new shelf when this one is too low or full; only the last shelf of a page is open.
            if (candidate.shelfY + candidate.shelfHeight + h > side) {
                // A page with little height left is closed; one that only this tall glyph overflows stays open.
                if (side - candidate.shelfY - candidate.shelfHeight < side / 8) candidate.full = true;
                continue;
            }
            if (candidate.cursorX + w <= side && candidate.cursorX == 0) {
                candidate.shelfHeight = h;
            } else {
                candidate.shelfY += candidate.shelfHeight;
                candidate.shelfHeight = h;
                candidate.cursorX = 0;
            }
        }
        page = &candidate;
        break;
    }
    if (!page) {
        if (int(_pages.size()) >= _maxPages) return false;
        Image pixels = color ? Image(side, side, Colors::White.WithAlpha(0)) : Image::Coverage(side, side);
        _pages.push_back({std::make_shared<Texture>(std::move(pixels)), 0, h, 0, false, color});
        page = &_pages.back();
        page->texture->KeepOnDeviceOnly();
    }
    x = page->cursorX + Padding;
    y = page->shelfY + Padding;
    page->cursorX += w;
    return true;
}

int GlyphAtlas::PageSide(bool color) const {
    // Colour pictures are few (the emoji a screen shows) and take four bytes a pixel: a quarter of the area is plenty,
    // and still holds the largest glyph a label asks for.
    return color ? _pageSize / 2 : _pageSize;
}

void GlyphAtlas::StartOverIfLost() {
    for (const Page& page : _pages)
        if (page.texture->PixelsLost()) return StartOver();
}

void GlyphAtlas::StartOver() {
    _pages.clear();
    _glyphs.clear();
    _generation++;
}
