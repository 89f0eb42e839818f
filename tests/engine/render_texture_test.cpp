/*
 * Follows a texture's pixels through their life: painted by a callback on first use, dropped and
 * painted again, or given up to the device, after which changes wait as regions. The version
 * number tells the renderer when to upload. No real device is needed, as the tests play its part
 * by setting a handle, marking uploads and catching releases. The last test covers the halving of
 * images for mipmaps.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/exceptions.h"
#include "engine/render/texture.h"
#include "engine/render/texture_handles.h"

TEST(PaintedTexture, PaintsOnceWhenItsPixelsAreFirstNeededAndRefusesAnotherSize) {
    int paintings = 0;
    // The size is given apart from the painter, so width and height can be answered without
    // painting.
    auto texture = Texture::Painted(4, 2, [&] {
        paintings++;
        return Image(4, 2, Color::Hex(0x336699));
    });
    EXPECT_EQ(paintings, 0) << "made but not yet shown";
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels().Pixel(3, 1), Color::Hex(0x336699));
    const std::uint32_t version = texture->Version();
    texture->EditPixels().SetPixel(0, 0, Color::Hex(0xffffff));
    EXPECT_GT(texture->Version(), version);
    EXPECT_EQ(texture->Pixels().Pixel(0, 0), Color::Hex(0xffffff)) << "an edit is not painted over";
    EXPECT_EQ(paintings, 1);

    // A painter's wrong size shows only when it runs, so making the texture succeeds and asking
    // for pixels throws. A side of zero is refused at once.
    auto wrong = Texture::Painted(4, 2, [] { return Image(2, 2); });
    EXPECT_THROW(wrong->Pixels(), Exception);
    EXPECT_THROW(Texture::Painted(0, 2, [] { return Image(0, 2); }), ArgumentException);
}

TEST(PaintedTexture, UnpaintedItLetsGoOfItsPixelsAndDeviceCopyAndIsPaintedAgainWhenNeeded) {
    std::vector<std::uint32_t> released;
    TextureHandles::SetReleaser([&](std::uint32_t handle) { released.push_back(handle); });
    int paintings = 0;
    auto texture = Texture::Painted(4, 2, [&] {
        paintings++;
        return Image(4, 2, Color::Hex(0x336699));
    });
    texture->Unpaint();
    EXPECT_EQ(paintings, 0) << "nothing to let go of before the first painting";

    texture->EditPixels().SetPixel(0, 0, Color::Hex(0xffffff));
    // Any handle other than zero stands for a copy on the device.
    texture->DeviceHandle() = 7;
    const std::uint32_t version = texture->Version();
    texture->Unpaint();
    EXPECT_FALSE(texture->IsPainted());
    EXPECT_EQ(released, std::vector<std::uint32_t>{7}) << "the device's copy goes too";
    EXPECT_EQ(texture->DeviceHandle(), 0u);
    EXPECT_GT(texture->Version(), version) << "so that the renderer uploads it again";
    EXPECT_EQ(texture->Pixels().Pixel(0, 0), Color::Hex(0x336699)) << "painted afresh, the edit gone with the pixels";
    // Once for the edit, once for the read after Unpaint.
    EXPECT_EQ(paintings, 2);
    EXPECT_TRUE(texture->IsPainted());

    Texture plain(Image(2, 2, Color::Hex(0x112233)));
    plain.Unpaint();
    EXPECT_EQ(plain.Pixels().Pixel(1, 1), Color::Hex(0x112233))
        << "pixels from memory have nothing to paint them again";
    // The releaser is shared beyond this test and refers to the local list, so it must be taken
    // out before that list is gone.
    TextureHandles::SetReleaser(nullptr);
}

TEST(DeviceOnlyTexture, ARegionGoesIntoThePixelsUntilTheyAreUploadedAndThenWaitsForTheDevice) {
    Texture page(Image::Coverage(8, 8));
    // This alone drops nothing: the pixels stay in memory until the first MarkUploaded.
    page.KeepOnDeviceOnly();
    Image dot = Image::Coverage(2, 2, 1);
    // Covers pixels 6 and 7 each way, the last place where a 2 by 2 region fits in 8 by 8.
    page.WriteRegion(6, 6, dot);
    EXPECT_EQ(page.Pixels().Pixel(7, 7).a, 1) << "still in memory";
    EXPECT_EQ(page.Pixels().Pixel(5, 5).a, 0);
    EXPECT_TRUE(page.PendingRegions().empty());

    page.MarkUploaded();
    ASSERT_TRUE(page.OnDeviceOnly());
    const std::uint32_t version = page.Version();
    page.WriteRegion(0, 0, dot);
    EXPECT_GT(page.Version(), version) << "the device takes it before the next use";
    ASSERT_EQ(page.PendingRegions().size(), 1u);
    EXPECT_EQ(page.PendingRegions().front().pixels.rgba, dot.rgba);

    // Whatever does not fit, or is of the other kind, is refused and leaves nothing to upload.
    for (auto [x, y, region] : {std::tuple{7, 0, dot}, {0, -1, dot}, {0, 0, Image(2, 2)}})
        EXPECT_THROW(page.WriteRegion(x, y, region), ArgumentException) << x << ", " << y;
    // The refused ones were too far right (7 + 2 is past 8), at a negative row, and four channels
    // for a page of one.
    EXPECT_EQ(page.PendingRegions().size(), 1u);
    page.MarkUploaded();
    EXPECT_TRUE(page.PendingRegions().empty());
}

TEST(MipmapLevel, EachPixelIsTheAverageOfTheTwoByTwoItCoversAndNoSideFallsBelowOne) {
    // A row of four: red, blue, and two half-grey pixels; over a row of black.
    Image image(4, 2, Colors::Black);
    image.SetPixel(0, 0, Color::Hex(0xff0000));
    image.SetPixel(1, 0, Color::Hex(0x0000ff));
    image.SetPixel(2, 0, Color::Hex(0x808080));
    image.SetPixel(3, 0, Color::Hex(0x808080));
    Image half = image.HalfSize();
    ASSERT_EQ(std::tie(half.width, half.height, half.channels), std::tuple(2, 1, 4));
    // Red gives 255 / 4 = 63.75, which rounds to 64, or 0x40; blue does the same. Alpha stays full
    // because all four pixels are opaque.
    EXPECT_EQ(half.Pixel(0, 0), Color::Hex(0x400040).WithAlpha(1));
    EXPECT_EQ(half.Pixel(1, 0), Color::Hex(0x404040).WithAlpha(1));

    struct Case {
        int width, height, halfWidth, halfHeight;
    };
    // Odd sides round down, so 5 by 3 becomes 2 by 1, but a side of one stays one.
    for (Case size : {Case{5, 3, 2, 1}, Case{1, 5, 1, 2}, Case{1, 1, 1, 1}, Case{7, 1, 3, 1}}) {
        Image coverage = Image::Coverage(size.width, size.height, 1).HalfSize();
        EXPECT_EQ(std::tie(coverage.width, coverage.height, coverage.channels),
                  std::tuple(size.halfWidth, size.halfHeight, 1))
            << size.width << " x " << size.height;
        EXPECT_EQ(coverage.rgba.size(), std::size_t(size.halfWidth * size.halfHeight));
        // Full coverage must stay full: a missing neighbour counted as empty would lower it.
        EXPECT_EQ(coverage.Pixel(size.halfWidth - 1, size.halfHeight - 1).a, 1) << "a side of one is not averaged away";
    }
}
