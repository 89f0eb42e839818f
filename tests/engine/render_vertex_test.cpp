#include <gtest/gtest.h>

#include "engine/render/mesh_kit.h"

TEST(Vertex, StartsUpAndWhiteAndKeepsColoursBrighterThanWhite) {
    const Vertex plain;
    EXPECT_EQ(plain.normal, PackedNormal(Axis::Up));
    EXPECT_EQ(plain.color, HalfColor(Colors::White));

    // A lamp's glow is brighter than white and keeps its brightness; a faded colour keeps its alpha.
    for (Color color : {Color{2.5f, 1.25f, 0.5f, 1}, Color::Hex(0xd83a2e), Color::Hex(0x2e6fd8, 0.3f), Colors::Clear}) {
        const Color back = MeshKit::Box(Vec3(1), color).vertices[0].color;
        for (auto [made, read] : {std::pair{color.r, back.r}, {color.g, back.g}, {color.b, back.b}, {color.a, back.a}})
            EXPECT_NEAR(read, made, made / 1024 + 1e-6f) << color.r << " " << color.g << " " << color.b;
    }
}
