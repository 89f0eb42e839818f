/*
 * Triggers near misses on a plain RiskyObject and on a RiskyCar, and watches two outputs: the
 * emoji states announced by OffScreenIndicator and the horn on the player's effects source. The
 * sound fixture supplies the player, whose only clip here is the horn.
 */
#include <gmock/gmock.h>

#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/feedback/audio_manager_old.h"
#include "gameplay/feedback/off_screen_indicator.h"
#include "gameplay/feedback/sound_player_fixture.h"
#include "gameplay/feedback/target.h"
#include "gameplay/hazards/risky_car.h"
#include "gameplay/hazards/risky_object.h"

namespace {

using RiskyObjectTest = SoundPlayerTest;

TEST_F(RiskyObjectTest, EveryNearMissPutsAnAngryEmojiOverTheObjectAndACarHonksToo) {
    int shown = 0;
    auto subscription = Velmora::DisposableActions::AddListener(
        OffScreenIndicator::TargetStateChanged(), [&](const OffScreenIndicator::TargetState& state) {
            if (state.active && state.target->GetEmojiType() == EmojiType::Negative) shown++;
        });
    setUp = [](AudioManagerOld& player) { player._carHorn = {Tone(0.4f)}; };
    AudioManagerOld& player = Start();
    // The plain object goes first, so a horn left over from the car cannot be mistaken for its
    // own.
    for (bool car : {false, true}) {
        shown = 0;
        SceneObject& object = Scenes::NewObject("Obstacle");
        object.SetActive(false);
        auto& target = object.Add<Target>();
        // The target starts disabled, so the first near miss has to switch it on. The second finds
        // it enabled already and must still announce the emoji, which brings the count to 2.
        target.SetEnabled(false);
        Ref<RiskyObject> risky = car ? Ref<RiskyObject>(object.Add<RiskyCar>()) : object.Add<RiskyObject>();
        object.SetActive(true);
        ASSERT_EQ(risky->_emojiView.Get(), &target) << "its own target when none is given";
        risky->OnRiskyMomentHappened();
        EXPECT_TRUE(target.IsEnabled());
        EXPECT_EQ(target.GetEmojiType(), EmojiType::Negative);
        risky->OnRiskyMomentHappened();
        EXPECT_EQ(shown, 2) << (car ? "car" : "walker") << ": the second near miss shows again";
        EXPECT_EQ(player._audioSource->IsPlaying(), car) << "only a car honks";
        Step(60);
    }
    // The listener refers to the local counter, so it has to be removed before the test returns.
    subscription->Dispose();
}

}  // namespace
