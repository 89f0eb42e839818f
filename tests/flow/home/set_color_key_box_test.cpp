/*
 * Checks that SetColorKeyBox tints and fades one renderer while another on the same material keeps
 * its colour. The tint travels in the renderer's property block, and Drawn collects the renderer
 * into a queue to see the material that results.
 */
#include "flow/home/set_color_key_box.h"

#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

class SetColorKeyBoxTest : public EngineTest {
protected:
    MeshRenderer& Part(const char* name) {
        SceneObject& part = Scenes::NewObject(name);
        return part.Add<MeshRenderer>(Share(MeshKit::Box({1, 1, 1}, Colors::White)), shared);
    }
    /// The material each renderer hands to the frame.
    static const Material& Drawn(const MeshRenderer& renderer) {
        RenderQueue queue;
        renderer.Collect(queue, {});
        return *queue.Items().at(0).material;
    }

    SharedMaterial shared = ::Share(Material{.color = Color::Hex(0x8844aa)});
};

TEST_F(SetColorKeyBoxTest, EachPartDrawsItsOwnTintOverTheSharedMaterialAndFadesOut) {
    MeshRenderer& lid = Part("Lid");
    MeshRenderer& body = Part("Body");
    auto& tint = lid.Owner().Add<SetColorKeyBox>();
    tint.DesiredColor = Color::Hex(0xffcc00);
    // The tint reaches the renderer as the scene steps, so the colour is chosen before this.
    Step();
    // Red is 0xff, 255 of 255, which the block holds as 1.
    EXPECT_EQ(lid.PropertyBlock().Find("_Color")->x, 1.f);
    EXPECT_EQ(Drawn(lid).color, Color::Hex(0xffcc00));
    EXPECT_EQ(Drawn(body).color, Color::Hex(0x8844aa)) << "the other part keeps the material's colour";
    EXPECT_EQ(shared->color, Color::Hex(0x8844aa)) << "the shared material is left alone";
    EXPECT_EQ(Drawn(lid).blend, BlendMode::Opaque);

    tint.Fade(0.5f);
    // Half of the half-second fade, so the opacity lies strictly between its ends.
    StepSeconds(0.25f);
    EXPECT_GT(Drawn(lid).color.a, 0.f);
    EXPECT_LT(Drawn(lid).color.a, 1.f);
    EXPECT_EQ(Drawn(lid).blend, BlendMode::Transparent) << "a see-through tint must be drawn see-through";
    // That makes 0.55 seconds, past the end of the fade, so the opacity is exactly 0.
    StepSeconds(0.3f);
    EXPECT_EQ(Drawn(lid).color.a, 0.f);
    EXPECT_EQ(Drawn(body).color.a, 1.f);
}

}  // namespace
