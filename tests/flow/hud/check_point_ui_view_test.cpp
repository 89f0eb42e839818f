/*
 * Follows the checkpoint banner through one slide, from its waiting place across the screen and
 * back into hiding. The fixture builds it and lets it start; the test then calls Show and reads
 * position and opacity at chosen moments.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "flow/hud/check_point_ui_view.h"
#include "flow/hud/register_hud_types.h"
#include "support/engine_test.h"

namespace {

class CheckPointUIViewTest : public EngineTest {
protected:
    CheckPointUIViewTest() {
        FlowHud::RegisterTypes();
        // Built whole before it starts, as a screen is.
        SceneObject& root = Scenes::NewObject("Banner");
        root.SetActive(false);
        root.Add<RectTransform>();
        SceneObject& image = root.AddChild("Ribbon");
        banner = image.Add<RectTransform>();
        banner->SetAnchoredPosition({-600, 200});
        SceneObject& destination = root.AddChild("Destination");
        // The slide runs from -600 to 600, so its middle is at x 0.
        destination.Add<RectTransform>().SetAnchoredPosition({600, 0});
        view = root.Add<CheckPointUIView>();
        view->image = image.Add<UiImage>();
        view->_destination = destination;
        root.SetActive(true);
        Step();
    }

    Ref<RectTransform> banner;
    Ref<CheckPointUIView> view;
};

TEST_F(CheckPointUIViewTest, SlidesAcrossOnceAndDropsARequestWhileItRuns) {
    EXPECT_EQ(CheckPointUIView::Instance(), view);
    // The ribbon was built active, so it is the view that hides it on starting.
    EXPECT_FALSE(view->image->Owner().ActiveSelf());

    view->Show();
    EXPECT_TRUE(view->image->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(view->image->color.a, 0) << "it fades in";
    StepSeconds(0.5f);
    EXPECT_NEAR(banner->AnchoredPosition().x, 0, 1) << "in the middle after half a second";
    EXPECT_FLOAT_EQ(view->image->color.a, 1);

    view->Show();
    // A restart would have put the banner back at -600, and after 0.3 seconds it would still be
    // left of the middle.
    StepSeconds(0.3f);
    EXPECT_GT(banner->AnchoredPosition().x, 0) << "the second request did not start it over";

    // In all 1.1 seconds have passed since the first request, enough for the whole slide.
    StepSeconds(0.3f);
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(view->image->Owner().ActiveSelf());
    EXPECT_EQ(banner->AnchoredPosition(), Vec2(-600, 200)) << "back where it waits";
    EXPECT_FLOAT_EQ(view->image->color.a, 1);
}

}  // namespace
