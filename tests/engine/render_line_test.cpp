#include "engine/render/line_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

using LineRendererTest = EngineTest;

TEST_F(LineRendererTest, ColoursFollowTheGradientByDistanceAlongTheLine) {
    auto& line = Scenes::NewObject("Guide").Add<LineRenderer>();
    line.points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 4}};
    line.gradient = Gradient(Color::Hex(0x00ff00), Color::Hex(0x0000ff, 0));
    line.width = 0.5f;
    line.alignment = LineAlignment::Flat;
    Mesh ribbon = line.BuildMesh({});
    ASSERT_EQ(ribbon.vertices.size(), 6u);
    // The middle point is a quarter of the way along by distance, not half by count.
    const Color middle = ribbon.vertices[2].color, end = ribbon.vertices[5].color;
    EXPECT_NEAR(middle.g, 0.75f, 1e-3f);
    EXPECT_NEAR(middle.a, 0.75f, 1e-3f);
    EXPECT_NEAR(end.b, 1, 1e-3f);
    // Lying flat, each pair of vertices is the width apart across the line.
    for (std::size_t i = 0; i < 6; i += 2) {
        EXPECT_NEAR(glm::length(ribbon.vertices[i].position - ribbon.vertices[i + 1].position), 0.5f, 1e-4f);
        EXPECT_NEAR(ribbon.vertices[i].position.y, 0, 1e-5f);
    }

    line.points.resize(1);
    EXPECT_TRUE(line.BuildMesh({}).vertices.empty());
}

TEST_F(LineRendererTest, GradientKeysCanBeChangedAfterwards) {
    Gradient fade(Colors::Black.WithAlpha(0.5f), Colors::Black);
    fade.alphaKeys[0].alpha = 0.2f;
    fade.alphaKeys[1].alpha = 0;
    EXPECT_NEAR(fade.Evaluate(0.5f).a, 0.1f, 1e-5f);
    EXPECT_NEAR(fade.Evaluate(-1).a, 0.2f, 1e-5f);
    EXPECT_EQ(Gradient().Evaluate(0.3f), Colors::White);
}
