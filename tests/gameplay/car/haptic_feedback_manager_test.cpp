/*
 * Drives the haptics manager against a fake vibration setting and checks which impacts reach its
 * callback. The fixture binds the fake before injecting and initializing the manager, so each test
 * starts with vibration on and nothing felt.
 */
#include "gameplay/car/haptic_feedback_manager.h"

#include <vector>

#include "gameplay/feedback/vibration_settings.h"
#include "support/engine_test.h"

namespace {

struct FakeVibrationSetting final : Object, IVibrationSettings {
    bool VibrationEnabled() override { return enabled; }
    void SetVibrationEnabled(bool value) override { enabled = value, writes++; }
    bool enabled = true;
    int writes = 0;
};

class HapticsTest : public EngineTest {
protected:
    HapticsTest() : haptics([this](HapticImpact impact) { felt.push_back(impact); }) {
        Engine::Services().BindExisting(setting);
        Engine::Services().Inject(haptics);
        EXPECT_TRUE(haptics.Initialize().IsCompleted());
    }

    FakeVibrationSetting setting;
    std::vector<HapticImpact> felt;
    // Declared last, so it is destroyed before the list its callback appends to.
    HapticFeedbackManager haptics;
};

}  // namespace

TEST_F(HapticsTest, EachImpactPlaysItsPresetAndAnythingElseIsLight) {
    // The cast makes a value outside the three named here, which must fall back to Light.
    for (ImpactType type : {ImpactType::Heavy, ImpactType::Medium, ImpactType::Light, ImpactType(7)})
        haptics.SetHapticImpact(type);
    EXPECT_EQ(felt, (std::vector{HapticImpact::Heavy, HapticImpact::Medium, HapticImpact::Light, HapticImpact::Light}));
}

TEST_F(HapticsTest, NothingIsFeltWhileVibrationIsOffAndTheToggleIsKeptInTheSettings) {
    haptics.ToggleHapticFeedbackStatus();
    EXPECT_FALSE(setting.enabled);
    haptics.SetHapticImpact(ImpactType::Heavy);
    EXPECT_TRUE(felt.empty());
    haptics.ToggleHapticFeedbackStatus();
    EXPECT_TRUE(setting.enabled);
    // One write for each toggle, so the state goes through the setting's setter.
    EXPECT_EQ(setting.writes, 2);
    haptics.SetHapticImpact(ImpactType::Medium);
    EXPECT_EQ(felt, std::vector{HapticImpact::Medium});
}
