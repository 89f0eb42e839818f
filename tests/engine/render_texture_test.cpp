#include <gtest/gtest.h>

#include "engine/core/exceptions.h"
#include "engine/render/texture.h"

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
