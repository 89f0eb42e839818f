/*
 * Checks that a result set on another thread reaches the callback one time, on a later step, and
 * that the relay's object is destroyed afterwards.
 */
#include "features/consent/settings_cmp_main_thread_callback_dispatcher.h"

#include <thread>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

TEST_F(EngineTest, ThePrivacyFormsResultFromAnotherThreadIsHeardOnceOnTheMainThreadThenTheRelayGoes) {
    SceneObject& object = Scenes::NewObject("CmpRelay");
    auto& relay = object.Add<UCM::SettingsCMPMainThreadCallbackDispatcher>();
    std::vector<bool> heard;
    relay.SetCallback([&](bool result) { heard.push_back(result); });
    Step(2);
    EXPECT_TRUE(heard.empty()) << "nothing before the result";

    std::thread form([&] { relay.SetReadyToCallback(true); });
    // Joining first guarantees the result is set before the steps below run.
    form.join();
    // A Ref turns false once its object is destroyed, where the plain reference would dangle.
    Ref<SceneObject> alive = object;
    Step(3);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(alive);
}
