// The window turns the device's events into the engine's. Events are pushed into SDL as the device would send them.
#include <SDL2/SDL.h>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "render_test_window.h"
#include "support/engine_test.h"

namespace {

// The window outlives each test, so input state is cleared both before and after a test to keep a
// held finger from reaching the next one.
class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        window = TestWindow(error);
        // The skip returns from here, so the test body does not run, but TearDown still does.
        if (!window) GTEST_SKIP() << "no window here: " << error;
        // Drains events already queued for the shared window, so that the reset and step after it
        // leave the first frame of the test clean.
        window->PumpEvents();
        Input::Reset();
        Step();
    }

    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }

    /// Delivers the events as one frame of the program's loop does.
    void Deliver(std::initializer_list<SDL_Event> events) {
        // Each event is copied out of the list because the list's elements are const and
        // SDL_PushEvent takes a mutable pointer.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window->PumpEvents();
        Step();
    }

    // `held` matters only for motion, where it sets the left button's bit; button events ignore
    // it.
    static SDL_Event Mouse(Uint32 type, int x, int y, bool held = true) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x, event.motion.y = y, event.motion.state = held ? SDL_BUTTON_LMASK : 0;
        } else {
            event.button.button = SDL_BUTTON_LEFT, event.button.x = x, event.button.y = y;
        }
        return event;
    }

    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    Window* window = nullptr;
};

}  // namespace

TEST_F(WindowTest, TheMouseIsTheFingerInPixelsFromTheBottomLeft) {
    ASSERT_EQ(Screen::Height(), window->PixelHeight());
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_TRUE(Input::PressedThisFrame());
    // SDL counts y down from the top, the engine up from the bottom, and the half pixel points at
    // the pixel's centre. At a height of 120, y 20 becomes 99.5.
    EXPECT_EQ(Input::Position(), Vec2(10.5f, float(window->PixelHeight()) - 20.5f));

    Deliver({Mouse(SDL_MOUSEMOTION, 30, 100)});
    EXPECT_EQ(Input::Position(), Vec2(30.5f, float(window->PixelHeight()) - 100.5f));
    Deliver({Mouse(SDL_MOUSEBUTTONUP, 30, 100)});
    EXPECT_FALSE(Input::IsPressed());
    EXPECT_TRUE(Input::ReleasedThisFrame());

    // Moving without a button held is not a finger.
    Deliver({Mouse(SDL_MOUSEMOTION, 60, 60, false)});
    EXPECT_EQ(Input::Position(), Vec2(30.5f, float(window->PixelHeight()) - 100.5f));
}

TEST_F(WindowTest, EscapeIsBackFocusIsPauseAndClosingIsQuit) {
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    Deliver({escape});
    EXPECT_TRUE(Input::BackThisFrame());

    // A finger must be down before focus goes, or the check that it is let go would prove nothing.
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10)});
    Deliver({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_FALSE(Input::IsPressed()) << "a finger held while the game loses focus is let go";
    Deliver({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(engine.IsPaused());

    // Checked first, so that only the close event can account for the request below.
    EXPECT_FALSE(engine.IsQuitRequested());
    Deliver({WindowEvent(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(WindowTest, AMinimisedWindowSaysSoUntilItIsBack) {
    Deliver({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(window->IsMinimised());
    Deliver({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(window->IsMinimised());
}
