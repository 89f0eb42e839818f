/*
 * Checks how GlyphAtlas packs glyph pictures into texture pages and when the pages give up their
 * pixels. FindPicture returns the glyph with its page and uv position, taking a function that
 * draws it. No renderer runs here: the tests call MarkUploaded() themselves and change the
 * TextureHandles generation to act out a lost device.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/core/exceptions.h"
#include "engine/render/texture_handles.h"
#include "engine/text/font.h"

namespace {

// The size is captured by value, so the function stays usable after Square returns. Each pixel is
// one byte of coverage, 200 of 255.
std::function<GlyphBitmap()> Square(int size) {
    return [size] {
        return GlyphBitmap{.width = size, .height = size, .pixels = std::vector<std::uint8_t>(size * size, 200)};
    };
}

}  // namespace

TEST(GlyphAtlas, AFullPageKeepsItsPixelsOnTheDeviceOnlyAndTheAtlasStartsOverWhenTheDeviceIsLost) {
    // Pages of 64: four 30-pixel squares (32 with their padding) fill one, the fifth opens the next.
    GlyphAtlas atlas(64, 4);
    for (std::uint32_t id = 1; id <= 5; id++) ASSERT_NE(atlas.FindPicture(id, Square(30)), nullptr);
    ASSERT_EQ(atlas.PageCount(), 2);
    SharedTexture full = atlas.FindPicture(1, Square(30))->page;
    SharedTexture open = atlas.FindPicture(5, Square(30))->page;
    ASSERT_NE(full, open);

    EXPECT_FALSE(full->Pixels().IsEmpty()) << "not on the device yet";
    full->MarkUploaded();
    open->MarkUploaded();
    EXPECT_TRUE(full->Pixels().IsEmpty()) << "read by nothing once uploaded";
    EXPECT_EQ(full->Width(), 64);
    // Editing needs the pixels in memory, and the upload has released them.
    EXPECT_THROW(full->EditPixels(), Exception);
    EXPECT_TRUE(open->Pixels().IsEmpty()) << "a page that still grows keeps no copy either";

    // A glyph added to a page on the device goes up alone, and only until it is up.
    const std::uint32_t version = open->Version();
    const AtlasGlyph* added = atlas.FindPicture(6, Square(30));
    ASSERT_NE(added, nullptr);
    // Glyph 6 still fits beside glyph 5, so it joins the open page although that page holds no
    // pixels in memory.
    ASSERT_EQ(added->page, open);
    EXPECT_GT(open->Version(), version);
    ASSERT_EQ(open->PendingRegions().size(), 1u);
    const Texture::Region& region = open->PendingRegions().front();
    // uvMin is a fraction of the page, so times 64 it is in pixels. The region starts at the glyph
    // itself and is 30 wide, without the padding.
    EXPECT_EQ(Vec2(region.x, region.y), added->uvMin * 64.f);
    EXPECT_EQ(region.pixels.width, 30);
    EXPECT_TRUE(region.pixels.IsCoverage());
    EXPECT_EQ(region.pixels.Pixel(29, 29).a, 200 / 255.f);
    open->MarkUploaded();
    EXPECT_TRUE(open->PendingRegions().empty());

    const int generation = atlas.Generation();
    EXPECT_EQ(atlas.FindPicture(1, Square(30))->page, full) << "the device still holds them";
    EXPECT_EQ(atlas.Generation(), generation);

    TextureHandles::SetGeneration(1);  // another device: the freed pixels are gone with the old one
    EXPECT_TRUE(full->PixelsLost());
    const AtlasGlyph* again = atlas.FindPicture(1, Square(30));
    // Put back before the next ASSERT, which could leave the test early with the static generation
    // still changed.
    TextureHandles::SetGeneration(0);
    ASSERT_NE(again, nullptr);
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_NE(again->page, full);
    EXPECT_FALSE(again->page->Pixels().IsEmpty());
}

TEST(GlyphAtlas, APageThatOnlyATallGlyphOverflowsStaysOpenForSmallerOnes) {
    GlyphAtlas atlas(64, 4);
    SharedTexture first = atlas.FindPicture(1, Square(30))->page;
    // With padding the glyph needs more than 40 pixels, and the first one leaves 32 of the 64 free
    // in either direction. The 10-pixel glyphs below still fit there.
    SharedTexture tall = atlas.FindPicture(2, Square(40))->page;
    EXPECT_NE(tall, first);
    EXPECT_EQ(atlas.FindPicture(3, Square(10))->page, first);
    first->MarkUploaded();
    EXPECT_EQ(atlas.FindPicture(4, Square(10))->page, first) << "open on the device too";
    // Glyph 3 went up with the page as a whole, so only glyph 4 is pending.
    EXPECT_EQ(first->PendingRegions().size(), 1u);
}

TEST(GlyphAtlas, CoverageAndColourPicturesKeepTheirPixelsOnPagesOfTheirOwn) {
    GlyphAtlas atlas(64, 4);
    const AtlasGlyph* letter = atlas.FindPicture(1, Square(4));
    const AtlasGlyph* face = atlas.FindPicture(2, [] {
        GlyphBitmap bitmap{.width = 2, .height = 2, .color = true};
        // A colour bitmap has four bytes a pixel, where coverage has one.
        for (int i = 0; i < 4; i++) bitmap.pixels.insert(bitmap.pixels.end(), {255, 0, 0, 255});
        return bitmap;
    });
    // letter and face are used after this call, so adding a glyph must not move the ones already
    // handed out.
    const AtlasGlyph* second = atlas.FindPicture(3, Square(4));
    ASSERT_TRUE(letter && face && second);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(second->page, letter->page);
    ASSERT_NE(face->page, letter->page);

    const Image& coverage = letter->page->Pixels();
    EXPECT_TRUE(coverage.IsCoverage());
    EXPECT_EQ(coverage.rgba.size(), 64u * 64) << "a byte a pixel";
    auto at = [](const AtlasGlyph& glyph, int dx, int dy) {
        const Image& pixels = glyph.page->Pixels();
        Vec2 corner = glyph.uvMin * Vec2(pixels.width, pixels.height);
        return pixels.Pixel(int(corner.x) + dx, int(corner.y) + dy);
    };
    // Coverage reads as white with the coverage as alpha. In a glyph 4 pixels wide (3, 3) is the
    // last pixel, and (4, 4) lies in the padding.
    EXPECT_EQ(at(*second, 3, 3), Colors::White.WithAlpha(200 / 255.f));
    EXPECT_EQ(at(*second, 4, 4).a, 0) << "the padding stays clear";
    EXPECT_FALSE(face->page->Pixels().IsCoverage());
    EXPECT_EQ(face->page->Width(), 32) << "colour pages are smaller";
    EXPECT_EQ(at(*face, 1, 1), Color::Hex(0xFF0000));
}
