// The real window's loop, on SDL's offscreen window. Needs OpenGL ES 3; without it these tests are skipped.
#include <SDL.h>

#include <cstdlib>

#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "platform/window/window.h"
#include "platform/window/window_loop.h"
#include "support/engine_test.h"

namespace {

/// One window for the whole program: it keeps the GL driver loaded, whose own allocations would look like leaks.
Window* TheWindow(std::string& error) {
    // Keeps the reason for a failure beside the window. The lambda runs on the first call only, so
    // later tests get the same null window and need the same text to explain their skip.
    static std::string failure;
    static Window* window = []() -> Window* {
        // SDL reads this when its video starts, so it has to be set before the window is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            return new Window(WindowOptions{.width = 64, .height = 48});
        } catch (const std::exception& problem) {
            failure = problem.what();
            return nullptr;
        }
    }();
    error = failure;
    return window;
}

// Only queues the event; it takes effect when the loop next runs a frame. SDL_PushEvent gives 1 on
// success, 0 when a filter dropped the event and a negative number on an error.
void Send(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

class WindowLoopTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        window = TheWindow(error);
        if (!window) GTEST_SKIP() << "no window here: " << error;
        try {
            graphics.StartDevice();
        } catch (const std::exception& problem) {
            GTEST_SKIP() << "no OpenGL ES 3 here: " << problem.what();
        }
        graphics.SetOffscreen(true);
        Scenes::NewObject("Camera").Add<Camera>();
    }
    void TearDown() override {
        // TearDown also runs after SetUp has skipped the test, when there may be no device to
        // stop.
        if (graphics.HasDevice()) graphics.StopDevice();
        EngineTest::TearDown();
    }

    Window* window = nullptr;
    Graphics& graphics = Graphics::Current();
};

}  // namespace

TEST_F(WindowLoopTest, AMinimisedWindowRunsTheGameButDrawsNothingUntilItIsBack) {
    WindowLoop loop(*window, engine, graphics);
    loop.RunFrame();
    ASSERT_EQ(loop.FramesDrawn(), 1);

    Send(SDL_WINDOWEVENT_MINIMIZED);
    // The event is still queued here. The first of the three frames must handle it before drawing,
    // or the count of drawn frames would reach 2.
    const std::int64_t before = FrameTime::Count();
    for (int i = 0; i < 3; i++) loop.RunFrame();
    EXPECT_TRUE(window->IsMinimised());
    EXPECT_EQ(loop.FramesDrawn(), 1) << "no picture while minimised";
    EXPECT_EQ(FrameTime::Count(), before + 3) << "while the game's frames go on";

    Send(SDL_WINDOWEVENT_RESTORED);
    loop.RunFrame();
    EXPECT_FALSE(window->IsMinimised());
    EXPECT_EQ(loop.FramesDrawn(), 2) << "drawn again once restored";
}

TEST_F(WindowLoopTest, StopsAfterTheFrameInWhichItIsAskedTo) {
    WindowLoop loop(*window, engine, graphics);
    // Already set before Run begins, and still one frame is drawn: the flag ends the loop after a
    // frame, not before it.
    std::atomic<bool> stop = true;
    loop.Run(stop);
    EXPECT_EQ(loop.FramesDrawn(), 1);
    // Leaving the loop this way also asks the engine to quit.
    EXPECT_TRUE(engine.IsQuitRequested());
}
