/*
 * Checks that engine events reach the registered listeners in order of registration, and that
 * nothing is forwarded before the provider is initialised. SetUp binds two listeners and the
 * provider, starts the engine and resolves the provider; each test then calls Initialize itself.
 * Every callback writes a line into one shared list, which the tests compare as a whole, so a
 * missing, repeated or misplaced call shows.
 */
#include "services/app/app_callbacks_provider.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// The listeners are created by the service container, so they reach the running test's list
// through this pointer. It must be set before any callback fires.
std::vector<std::string>* heard = nullptr;

struct Saves : Object, IAppPauseListener, IAppUnpauseListener, IAppQuitListener, IAppLaunchListener {
    void OnPause() override { heard->push_back("saves pause"); }
    void OnUnpause() override { heard->push_back("saves resume"); }
    void OnQuit() override { heard->push_back("saves quit"); }
    void OnAppLaunch() override { heard->push_back("saves launch"); }
};

struct Analytics : Object, IAppPauseListener {
    void OnPause() override { heard->push_back("analytics pause"); }
};

class AppCallbacksProviderTest : public EngineTest {
protected:
    void SetUp() override {
        heard = &lines;
        Engine::Services().Bind<Saves>();
        Engine::Services().Bind<Analytics>();
        Engine::Services().Bind<AppCallbacksProvider>(As::Interfaces);
        engine.Start();
        // The provider is bound under its interfaces, so it is resolved through one of them and
        // cast back to the class.
        provider = &dynamic_cast<AppCallbacksProvider&>(Engine::Services().Resolve<IAppCallbacksProvider>());
    }
    void TearDown() override {
        heard = nullptr;
        EngineTest::TearDown();
    }

    std::vector<std::string> lines;
    AppCallbacksProvider* provider = nullptr;
};

TEST_F(AppCallbacksProviderTest, ForwardsTheEnginesPauseResumeAndQuitOnceStarted) {
    // A listener that registers itself early still hears nothing before start-up.
    provider->AddListener(&Engine::Services().Resolve<Analytics>());
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_THAT(lines, testing::IsEmpty());

    Await(provider->Initialize());
    EXPECT_TRUE(Scenes::FindObject("[AppCallbacks]"));
    engine.SetPaused(false);  // never paused: no news
    engine.SetPaused(true);
    // Pausing twice is a single change, so the listeners hear one pause.
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.Quit();

    // In the order they registered.
    EXPECT_THAT(lines, ElementsAre("saves launch", "analytics pause", "saves pause", "saves resume", "saves quit"));
}

TEST_F(AppCallbacksProviderTest, AListenerRegisteredTwiceIsHeldOnceAndLaunchedOnce) {
    Await(provider->Initialize());
    auto& saves = Engine::Services().Resolve<Saves>();
    provider->AddListener(&saves);
    // A null listener is ignored.
    provider->AddListener(nullptr);
    engine.SetPaused(true);
    // Saves comes first here because Initialize met it before Analytics, in the order they were
    // bound. In the test above Analytics had registered itself earlier and so led.
    EXPECT_THAT(lines, ElementsAre("saves launch", "saves pause", "analytics pause"));

    provider->RemoveListener(&saves);
    lines.clear();
    engine.SetPaused(false);
    engine.SetPaused(true);
    // The resume leaves no line: Saves has been removed, and Analytics does not listen for it.
    EXPECT_THAT(lines, ElementsAre("analytics pause"));

    Await(provider->Initialize());  // once only
    // A second start would have added another "saves launch".
    EXPECT_THAT(lines, ElementsAre("analytics pause"));
}

}  // namespace
