/*
 * Checks how scenes are registered, loaded, replaced and unloaded, and how an Engine comes up and
 * goes down with them. SetUp registers Menu, Level and Hud in that order, which also gives them
 * the indices 0 to 2, and engine.Start() enters the first. Load only queues a request and returns
 * an object to watch; the scene is entered during a later Step, in the order of the requests. The
 * last two tests make engines of their own and so use no fixture.
 */
#include <gmock/gmock.h>

#include "engine/core/exceptions.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"
#include "support/engine_test.h"
#include "support/recorder.h"

using testing::ElementsAre;

class ScenesTest : public WithJournal, public EngineTest {
protected:
    void SetUp() override {
        Scenes::Register("Menu", [this](Scene& scene) {
            builtWhileLoaded = scene.IsLoaded();
            scene.Add("Title").Add<Recorder>(journal);
        });
        Scenes::Register("Level", [this](Scene& scene) {
            SceneObject& road = scene.Add("Road");
            // The child gets its Recorder before the parent does, so Road ahead of Lane in the
            // journal comes from the hierarchy and not from the order of adding.
            road.AddChild("Lane").Add<Recorder>(journal);
            road.Add<Recorder>(journal);
        });
        Scenes::Register("Hud", [](Scene& scene) { scene.Add("Counter"); });
    }

    std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        for (SceneObject* object : objects) names.push_back(object->Name());
        return names;
    }

    // Starts as true, so the check for false also proves that the Menu builder ran.
    bool builtWhileLoaded = true;
};

TEST_F(ScenesTest, StartEntersTheFirstRegisteredSceneWhole) {
    std::vector<std::string> hooks;
    Scenes::AfterFirstLoad([&] { hooks.push_back(Scenes::Active().Name()); });
    engine.Start();
    EXPECT_FALSE(builtWhileLoaded);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");
    EXPECT_TRUE(Scenes::Active().IsLoaded());
    EXPECT_THAT(hooks, ElementsAre("Menu"));
    EXPECT_THAT(journal, ElementsAre("Title.OnCreate", "Title.OnEnable")) << "the hook runs before any OnStart";
    Scenes::AfterFirstLoad([&] { hooks.push_back("late"); });
    EXPECT_THAT(hooks, ElementsAre("Menu", "late"));
}

TEST_F(ScenesTest, AReplacingLoadEntersAFrameLaterAndUnloadsTheOthersWhole) {
    engine.Start();
    Step();
    journal.clear();
    auto load = Scenes::Load("Level");
    EXPECT_EQ(load->progress, 0);
    // A single Step lets Menu finish its frame and then swaps the scenes; Level's OnStart is left
    // for a later frame.
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::Active().Name(), "Level");
    EXPECT_FALSE(Scenes::Find("Menu"));
    // The old scene goes, disabled before destroyed; the new one is built whole before it wakes, parents first.
    EXPECT_THAT(journal, testing::ElementsAreArray({"Title.OnPhysicsStep", "Title.OnFrame", "Title.OnLateFrame",
                                                    "Title.OnDisable", "Title.OnDestroy", "Road.OnCreate",
                                                    "Road.OnEnable", "Lane.OnCreate", "Lane.OnEnable"}));
    EXPECT_THAT(Names(Scenes::Roots()), ElementsAre("Road"));
}

TEST_F(ScenesTest, AReplacingLoadStartsTheGlyphAtlasOverAndOneBesideTheOthersDoesNot) {
    engine.Start();
    Step();
    const int before = GlyphAtlas::Shared().Generation();
    Scenes::Load("Hud", LoadMode::Additive);
    Step();
    EXPECT_EQ(GlyphAtlas::Shared().Generation(), before) << "the scenes that stay keep their type";
    Scenes::Load("Level");
    Step();
    EXPECT_EQ(GlyphAtlas::Shared().Generation(), before + 1) << "the type of the screens that went goes with them";
}

TEST_F(ScenesTest, ALoadHeldBackStaysAtNineTenthsAndHoldsBackTheLoadsAfterIt) {
    engine.Start();
    auto level = Scenes::Load(1);
    // Set before the first Step, since the load would otherwise be entered during it.
    level->allowActivation = false;
    auto hud = Scenes::Load("Hud", LoadMode::Additive);
    Step(5);
    EXPECT_FLOAT_EQ(level->progress, 0.9f);
    // Hud is free to activate but queued behind Level, so five frames bring it no progress.
    EXPECT_EQ(hud->progress, 0);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");

    level->allowActivation = true;
    // Releasing the first load lets both finish in one frame, in order: Road comes before Counter
    // among the roots.
    Step();
    EXPECT_TRUE(level->IsDone());
    EXPECT_TRUE(hud->IsDone());
    EXPECT_EQ(Scenes::Active().Name(), "Level") << "an additive load leaves the active scene as it is";
    EXPECT_TRUE(Scenes::Find("Hud"));
    EXPECT_THAT(Names(Scenes::Roots()), ElementsAre("Road", "Counter"));

    EXPECT_THROW(Scenes::Load("Nowhere"), KeyNotFoundException);
    EXPECT_THROW(Scenes::Load(7), OutOfRangeException);
}

TEST_F(ScenesTest, ObjectsKeptAcrossScenesSurviveLoadsAndComeLast) {
    engine.Start();
    SceneObject& music = Scenes::NewObject("Music");
    music.AddChild("Track");
    music.KeepAcrossScenes();
    Scenes::Create("Pool").Add("Spare");
    Ref<SceneObject> kept = music;
    Scenes::Load("Level");
    Step(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->ChildCount(), 1);
    EXPECT_FALSE(Scenes::Find("Pool")) << "a scene made at run time goes with a replacing load";
    EXPECT_THAT(Names(Scenes::Roots()), ElementsAre("Road", "Music"));
}

TEST_F(ScenesTest, ExtraScenesAreMadeAndUnloadedAtRunTime) {
    engine.Start();
    Scene& pool = Scenes::Create("Pool");
    EXPECT_TRUE(pool.IsLoaded());
    SceneObject& spare = pool.Add("Spare");
    spare.Add<Recorder>(journal);
    EXPECT_EQ(spare.GetScene(), &pool);
    SceneObject& loose = Scenes::NewObject("Loose");
    pool.Take(loose);
    EXPECT_EQ(loose.GetScene(), &pool);
    Ref<Scene> ref = pool;
    // Carried out by the Step below. After that the plain reference pool must not be used, so the
    // test asks ref instead.
    Scenes::Unload(pool);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(std::ranges::count(journal, "Spare.OnDestroy"), 1);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");
}

TEST_F(ScenesTest, LoadingASceneAHundredTimesLeaksNothing) {
    engine.Start();
    Scenes::Load("Level");
    Step(2);
    const int live = SceneObject::LiveCount();
    for (int i = 0; i < 100; i++) {
        // Even turns load Menu and odd ones Level, so turn 99 ends in Level, as before the loop,
        // and the two counts can be compared.
        Scenes::Load(i % 2 ? "Level" : "Menu");
        Step(2);
    }
    EXPECT_EQ(Scenes::Active().Name(), "Level");
    EXPECT_EQ(SceneObject::LiveCount(), live);
}

TEST(Engine, CanBeMadeAndDestroyedManyTimesAndTellsComponentsOfPauseAndQuit) {
    const int live = SceneObject::LiveCount();
    for (int run = 0; run < 20; run++) {
        // Declared outside the engine's block, because OnQuit and OnDestroy are written while the
        // engine is being destroyed.
        std::vector<std::string> journal;
        {
            Engine engine;
            EXPECT_TRUE(Engine::Exists());
            EXPECT_THROW(Engine(), InvalidOperationException);
            Scenes::NewObject("Car").Add<Recorder>(journal);
            engine.RunFrame(1.0 / 60);
            engine.SetPaused(true);
            // Repeats the state already set, so it must not call OnPause again.
            engine.SetPaused(true);
            engine.SetPaused(false);
            // The count starts over with each new engine: it is 1 in the last of the 20 runs as in
            // the first.
            EXPECT_EQ(FrameTime::Count(), 1);
        }
        EXPECT_FALSE(Engine::Exists());
        EXPECT_THAT(journal, testing::IsSupersetOf({"Car.OnPause", "Car.OnResume", "Car.OnQuit", "Car.OnDestroy"}));
        EXPECT_EQ(std::ranges::count(journal, "Car.OnPause"), 1);
        EXPECT_LT(std::ranges::find(journal, "Car.OnQuit"), std::ranges::find(journal, "Car.OnDisable"));
    }
    EXPECT_EQ(SceneObject::LiveCount(), live);
    EXPECT_THROW(Engine::Current(), InvalidOperationException);
}

TEST(Engine, NoObjectIsMadeOrLeftWhileTheScenesGo) {
    struct Spawner : Component {
        // If this succeeded, each destroyed object would leave a new one and the shutdown would
        // not end. NewObject throws instead, and the exception is logged.
        void OnDestroy() override { Scenes::NewObject("Late").Add<Spawner>(); }
    };
    const int live = SceneObject::LiveCount();
    // Made before the engine, so that it still captures what is logged in the engine's destructor.
    LogCapture log;
    {
        Engine engine;
        Scenes::NewObject("First").Add<Spawner>();
        engine.RunFrame(1.0 / 60);
    }
    EXPECT_EQ(SceneObject::LiveCount(), live);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("No scene is active")));
}
