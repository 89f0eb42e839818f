#pragma once

#include <atomic>
#include <chrono>

class Engine;
class Graphics;
class Window;

/// The real window's frame loop: a frame every sixtieth of a second, asleep for the rest of it, and no picture while
/// the window is minimised, since nobody would see it.
class WindowLoop {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto FrameTime = std::chrono::microseconds(16667);

    WindowLoop(Window& window, Engine& engine, Graphics& graphics);

    /// The window's events, one engine frame, its picture unless the window is minimised, then sleep until the next
    /// frame is due.
    void RunFrame();
    /// Frames until the engine is asked to quit or `stop` is set (by a signal handler, say).
    void Run(const std::atomic<bool>& stop);

    /// Pictures drawn and shown on the window so far.
    int FramesDrawn() const { return _framesDrawn; }

private:
    Window& _window;
    Engine& _engine;
    Graphics& _graphics;
    Clock::time_point _last;
    Clock::time_point _next;
    int _framesDrawn = 0;
};
