/*
 * Checks that destroying the prize header stops the tweens of objects in its scene but spares an
 * object kept across scenes.
 */
#include "flow/home/chest_best_prize_display_control.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

class BestPrizeHeaderTest : public EngineTest {};

TEST_F(BestPrizeHeaderTest, GoingAwayStopsTheTweensOfItsSceneButNotThoseThatOutliveIt) {
    SceneObject& toast = Scenes::NewObject("Toast");
    toast.KeepAcrossScenes();
    SceneObject& box = Scenes::NewObject("Box");
    SceneObject& header = Scenes::NewObject("Header");
    header.Add<ChestBestPrizeDisplayControl>();
    Tweens::Scale(toast, 2.f, 1).SetUnscaled();
    Tweens::Scale(box, 2.f, 1).SetUnscaled();
    // Both tweens are a quarter of the way along here, so the box should stay below 1.5 while the
    // toast goes on to 2.
    StepSeconds(0.25f);

    header.Destroy();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(toast.LocalScale().x, 2.f) << "a toast kept across scenes finishes its pop";
    EXPECT_LT(box.LocalScale().x, 1.5f) << "the chest room's own tweens end with it";
}

}  // namespace
