/*
 * Checks how a scene manager loads a set of scenes, holds it back, lets it in, announces it and
 * reports failures. A test describes a set, calls Load with a flag that says whether the set may
 * come in at once, steps the engine, and compares the loaded scenes with the announcements noted
 * so far. A set that is held back needs a later Activate, which also makes the set's named scene
 * the active one. The last test covers initialization and the optional object creator.
 */
#include "flow/startup/scene_manager.h"

#include "common/events/observable_extensions.h"
#include "common/factory/object_creator.h"
#include "engine/scene/scene.h"
#include "flow/startup/scene_config.h"
#include "support/engine_test.h"

namespace {

using Scripts::Scenes::SceneConfig;
using Scripts::Scenes::SceneManager;

// The active scene is a separate name and is not checked against the others here, so a test can
// name one that the set does not load.
SceneConfig Set(std::string name, std::string main, std::vector<std::string> additional, std::string active) {
    SceneConfig config;
    config.AssetName = std::move(name);
    config.MainScene = std::move(main);
    config.AdditionalScenes = std::move(additional);
    config.ActiveScene = std::move(active);
    return config;
}

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        // The builders may run long after this loop, yet capturing the bare pointer holds, because
        // the names are string literals and live as long as the program.
        for (const char* name : {"Start", "City", "Hud", "Garage"})
            Scenes::Register(name, [name](Scene& scene) { scene.Add(std::string(name) + " root"); });
        engine.Start();
        // Notes the set's name for every announcement, so a set announced twice stands in the list
        // twice.
        Velmora::DisposableActions::AddListener<const SceneConfig*>(
            scenes.SceneActivateAction(), [this](const SceneConfig* const& set) { fired.push_back(set->AssetName); });
    }

    bool Loaded(std::string_view name) { return bool(Scenes::Find(name)); }

    SceneManager scenes;
    std::vector<std::string> fired;
};

TEST_F(SceneManagerTest, HoldsASetBackAtNineTenthsUntilActivatedAndAnnouncesItTwice) {
    const SceneConfig city = Set("GameScene", "City", {}, "City");
    scenes.Load(city, false);
    EXPECT_TRUE(log.Contains("[SceneManager] Load GameScene"));
    Task<> loading = scenes.LoadingTask();
    Step(3);
    // The loading task means ready, not entered: it is complete here while City is still held out.
    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_FALSE(Loaded("City"));
    EXPECT_THAT(fired, testing::ElementsAre("GameScene"));
    EXPECT_TRUE(log.Contains("[SceneManager] Load complete GameScene"));

    Task<> activation = scenes.Activate();
    EXPECT_TRUE(StepUntil([&] { return activation.IsCompleted(); }, 1));
    // The task is complete by now; Result throws if the activation failed, so this line checks for
    // success.
    activation.Result();
    EXPECT_EQ(Scenes::Active().Name(), "City");
    EXPECT_FALSE(Loaded("Start"));
    EXPECT_THAT(fired, testing::ElementsAre("GameScene", "GameScene"));
}

TEST_F(SceneManagerTest, EntersTheMainSceneAtOnceAndHoldsOnlyTheScenesBesideIt) {
    // With a scene beside it, the main scene is not held: City comes in although the flag is
    // false, and Hud alone waits for Activate.
    const SceneConfig game = Set("GameScene", "City", {"Hud"}, "Hud");
    scenes.Load(game, false);
    Step(3);
    EXPECT_TRUE(Loaded("City"));
    EXPECT_FALSE(Loaded("Hud"));
    EXPECT_THAT(fired, testing::ElementsAre("GameScene"));

    Task<> activation = scenes.Activate();
    EXPECT_TRUE(StepUntil([&] { return activation.IsCompleted(); }, 1));
    EXPECT_TRUE(Loaded("Hud"));
    EXPECT_EQ(Scenes::Active().Name(), "Hud") << "the set names its active scene";
}

TEST_F(SceneManagerTest, ASetLetInAtOnceIsAnnouncedOnceAndLeavesTheActiveSceneToTheEngine) {
    const SceneConfig set = Set("GameScene", "City", {"Hud"}, "Hud");
    scenes.Load(set, true);
    Step(5);
    EXPECT_TRUE(Loaded("City"));
    EXPECT_TRUE(Loaded("Hud"));
    // Hud is the set's active scene, but that name is applied by Activate, which is not called
    // here, so City stays active.
    EXPECT_EQ(Scenes::Active().Name(), "City");
    EXPECT_THAT(fired, testing::ElementsAre("GameScene"));
}

TEST_F(SceneManagerTest, ANewerLoadReplacesTheTrackedSetForTheEarlierWaitToo) {
    const SceneConfig first = Set("First", "City", {}, "City");
    const SceneConfig second = Set("Second", "Garage", {}, "Garage");
    scenes.Load(first, true);
    // The second load comes before any step. When the first wait ends, it finds the newer set in
    // place and announces that one, so "Second" appears twice and "First" not at all.
    scenes.Load(second, true);
    Step(5);
    EXPECT_THAT(fired, testing::ElementsAre("Second", "Second"));
    EXPECT_EQ(Scenes::Active().Name(), "Garage");
}

TEST_F(SceneManagerTest, ASceneNotInTheBuildEndsTheLoadInTheLogWithoutAnAnnouncement) {
    const SceneConfig set = Set("Broken", "Nowhere", {}, "Nowhere");
    scenes.Load(set, false);
    Step(3);
    EXPECT_TRUE(fired.empty());
    auto errors = log.TakeErrors();
    // Stops the test when there is no error, as the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Nowhere"));
    EXPECT_EQ(Scenes::Active().Name(), "Start");
}

TEST_F(SceneManagerTest, AnActivationFailsWhenItsActiveSceneIsNotLoaded) {
    // Hud is registered with the engine but is not part of this set, so it is not loaded when the
    // activation asks for it.
    const SceneConfig set = Set("Odd", "City", {}, "Hud");
    scenes.Load(set, false);
    Step(2);
    Task<> activation = scenes.Activate();
    EXPECT_TRUE(StepUntil([&] { return activation.IsCompleted(); }, 1));
    EXPECT_THROW(activation.Result(), KeyNotFoundException);
    // The activation fails after the scenes are let in, so City stays loaded in spite of the
    // exception.
    EXPECT_TRUE(Loaded("City"));

    SceneManager fresh;
    Task<> nothing = fresh.Activate();
    EXPECT_THROW(nothing.Result(), InvalidOperationException) << "nothing was loaded";
}

TEST_F(SceneManagerTest, StartsUpAtOnceWithTheObjectCreatorWhereOneIsBound) {
    Task<> start = scenes.Initialize();
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(log.Contains("Initialize SceneManager"));

    Container services;
    services.Bind<SceneManager>();
    EXPECT_EQ(services.Resolve<Scripts::Scenes::ISceneManager>().ObjectCreator(), nullptr);
    Container withCreator;
    withCreator.Bind<SceneManager>();
    // The creator is bound after the manager and is still found, because the manager is made when
    // it is resolved and not when it is bound.
    withCreator.Bind<Velmora::Factory::ObjectCreator>();
    EXPECT_EQ(withCreator.Resolve<Scripts::Scenes::ISceneManager>().ObjectCreator(),
              &withCreator.Resolve<Velmora::Factory::IObjectCreator>());
}

}  // namespace
