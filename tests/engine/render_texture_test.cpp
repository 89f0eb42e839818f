#include <gtest/gtest.h>

#include "engine/core/exceptions.h"
#include "engine/render/texture.h"
#include "engine/render/texture_handles.h"

TEST(PaintedTexture, PaintsOnceWhenItsPixelsAreFirstNeededAndRefusesAnotherSize) {
    int paintings = 0;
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
    texture->DeviceHandle() = 7;
    const std::uint32_t version = texture->Version();
    texture->Unpaint();
    EXPECT_FALSE(texture->IsPainted());
    EXPECT_EQ(released, std::vector<std::uint32_t>{7}) << "the device's copy goes too";
    EXPECT_EQ(texture->DeviceHandle(), 0u);
    EXPECT_GT(texture->Version(), version) << "so that the renderer uploads it again";
    EXPECT_EQ(texture->Pixels().Pixel(0, 0), Color::Hex(0x336699)) << "painted afresh, the edit gone with the pixels";
    EXPECT_EQ(paintings, 2);
    EXPECT_TRUE(texture->IsPainted());

    Texture plain(Image(2, 2, Color::Hex(0x112233)));
    plain.Unpaint();
    EXPECT_EQ(plain.Pixels().Pixel(1, 1), Color::Hex(0x112233))
        << "pixels from memory have nothing to paint them again";
    TextureHandles::SetReleaser(nullptr);
}
