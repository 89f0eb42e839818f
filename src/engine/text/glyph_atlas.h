#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

class Font;
struct GlyphBitmap;

/// Where a rasterised glyph lies in the atlas, and how it sits against the pen, in pixels (y up).
struct AtlasGlyph {
    SharedTexture page;
    Vec2 uvMin{0};
    Vec2 uvMax{0};
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    /// A colour picture, drawn untinted; otherwise white coverage that the vertex colour tints.
    bool color = false;
};

/// Every glyph the UI has drawn, packed into a few large textures by size and outline, coverage and colour pictures
/// on pages of their own. A glyph is rasterised the first time it is asked for at a pixel size; when the pages are
/// full the atlas starts over, which is safe because the UI asks again for every glyph in every frame it draws. Once a
/// page is on the device its pixels live there only: a glyph added later goes up on its own, and the atlas starts over
/// when the device that held the pages is lost. The shapes the UI draws in code (rounded panels, a white block for flat
/// colour) share the pages, so that a panel, its icons and its text are one draw.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024, int maxPages = 4);

    /// The one atlas the UI draws from.
    static GlyphAtlas& Shared();

    /// Null for a glyph with nothing to draw (a space).
    const AtlasGlyph* Find(const Font& font, std::uint32_t glyph, int pixelSize, float outlinePixels = 0);
    /// A picture that `draw` makes the first time its `id` is asked for; null when it is empty or too large.
    const AtlasGlyph* FindPicture(std::uint32_t id, const std::function<GlyphBitmap()>& draw);
    /// A block of opaque white, for flat colour.
    const AtlasGlyph& White();

    /// Lets go of every page and glyph: called as a scene replaces the last, whose screens filled pages with type
    /// that the next one seldom shows. What is drawn next is rasterised again, and pages still held by a picture made
    /// before stay alive as long as it does.
    void StartOver();

    int PageCount() const { return int(_pages.size()); }
    /// Rises each time the atlas starts over.
    int Generation() const { return _generation; }

private:
    struct Page {
        SharedTexture texture;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        /// Takes no more glyphs.
        bool full = false;
        /// Holds colour pictures (emoji) in RGBA, on half the side; the others hold coverage, a byte a pixel.
        bool color = false;
    };
    using Key = std::tuple<const Font*, std::uint32_t, int, int>;

    const AtlasGlyph* Store(const Key& key, const GlyphBitmap& bitmap);
    bool Place(int width, int height, bool color, Page*& page, int& x, int& y);
    /// The width and height of a page of that kind.
    int PageSide(bool color) const;
    /// Starts over when the device that held the pages' pixels is gone.
    void StartOverIfLost();

    int _pageSize;
    int _maxPages;
    int _generation = 0;
    std::vector<Page> _pages;
    std::map<Key, AtlasGlyph> _glyphs;
};
