/*
 * Checks a variable that restarts from its initial value, the JSON wrapping of report details, and
 * a component that animates an object's scale. The first two work on values and text alone. The
 * animation tests step a live engine and sample the scale frame by frame, since the overshoot and
 * the pulse can only be seen between the start and the end.
 */
#include <gmock/gmock.h>

#include "common/editor/scale_in_anim.h"
#include "common/editor/scriptable_variable.h"
#include "common/editor/sdk_reporter.h"
#include "engine/json/json_serializer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

using namespace Quorrel::Common;

namespace {

struct Details {
    std::string Name;
    int Version = 0;
};
BOOST_DESCRIBE_STRUCT(Details, (), (Name, Version))

class ScaleInAnimTest : public EngineTest {
protected:
    /// The smallest and largest scale the object takes over `seconds`.
    std::pair<float, float> ScaleRange(const SceneObject& object, float seconds) {
        float low = object.LocalScale().x, high = low;
        // Counts 60 frames to the second, so 0.3 seconds are 18 steps; the scale before the first
        // step counts too.
        for (int frame = 0; frame < int(seconds * 60); frame++) {
            Step();
            low = std::min(low, object.LocalScale().x);
            high = std::max(high, object.LocalScale().x);
        }
        return {low, high};
    }
};

}  // namespace

TEST(IntVariable, StartsFromItsInitialValueEachTimeItIsLoaded) {
    IntVariable lives;
    JsonSerializer().Populate(R"({"InitialValue": 3, "devNote": "per level"})", lives);
    lives.OnAfterDeserialize();
    EXPECT_EQ(lives.RuntimeValue, 3);
    lives.RuntimeValue = 1;
    JsonSerializer().Populate(R"({"InitialValue": 3, "RuntimeValue": 9})", lives);
    lives.OnAfterDeserialize();
    // A RuntimeValue in the text has no effect: 9 was given, yet the value is again the initial 3.
    // It is not written either.
    EXPECT_EQ(lives.RuntimeValue, 3);
    EXPECT_EQ(JsonSerializer().Write(lives), R"({"InitialValue":3,"devNote":"per level"})");
}

TEST(SdkReporter, WrapsDetailsInOneMember) {
    const std::string text = SdkReporter::ToJson(Details{"Ads", 4});
    EXPECT_EQ(text, "{\n  \"sdkDetails\": {\n    \"Name\": \"Ads\",\n    \"Version\": 4\n  }\n}");
    EXPECT_EQ(SdkReporter::FromJson<Details>(text).Version, 4);
}

TEST_F(ScaleInAnimTest, PopsInWithAnOvershootAndStays) {
    SceneObject& badge = Scenes::NewObject("Badge");
    badge.Add<ScaleInAnim>();
    // The scale drops to zero on Add, before a frame has run.
    EXPECT_EQ(badge.LocalScale().x, 0);
    auto [low, high] = ScaleRange(badge, 0.3f);
    // Above the final scale of 1, so the overshoot falls within these 18 frames.
    EXPECT_GT(high, 1.05f);
    Step(30);
    EXPECT_EQ(badge.LocalScale(), Vec3(1));
}

TEST_F(ScaleInAnimTest, PulsesWhileItLoopsAndStartsOverWhenEnabledAgain) {
    SceneObject& badge = Scenes::NewObject("Badge");
    auto& anim = badge.Add<ScaleInAnim>();
    anim.isLoop = true;
    anim.endScale = 2;
    // Switching off and on restarts the animation with the settings just changed.
    anim.SetEnabled(false);
    anim.SetEnabled(true);
    // Gets past the growth from zero, which would otherwise be the lowest scale measured.
    StepSeconds(0.4f);
    auto [low, high] = ScaleRange(badge, 2.1f);
    EXPECT_NEAR(low, 1.7f, 0.01f);
    EXPECT_NEAR(high, 2.f, 0.01f);

    // Switching the whole object off and on restarts it just as the component's own switch does.
    badge.SetActive(false);
    badge.SetActive(true);
    EXPECT_EQ(badge.LocalScale().x, 0);
}
