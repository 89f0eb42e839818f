/*
 * Drives the engine at a steady pace, passing it the measured time since the previous frame and a
 * callback that draws and presents.
 */
#include "platform/window/window_loop.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "platform/window/window.h"

WindowLoop::WindowLoop(Window& window, Engine& engine, Graphics& graphics)
    : _window(window), _engine(engine), _graphics(graphics), _last(Clock::now()), _next(_last + FrameTime) {}

void WindowLoop::Run(const std::atomic<bool>& stop) {
    while (!_engine.IsQuitRequested()) {
        RunFrame();
        // Checked after the frame, so a `stop` set beforehand still lets one frame run.
        if (stop) _engine.RequestQuit();
    }
}

void WindowLoop::RunFrame() {
    _window.PumpEvents();
    Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    _engine.RunFrame(seconds, [&] {
        if (_window.IsMinimised()) return;
        Log::Guarded([&] {
            _graphics.DrawFrame();
            _window.Present();
            _framesDrawn++;
        });
    });
    // Sleep away the rest of the frame; after a stall, start counting afresh rather than rushing to catch up.
    now = Clock::now();
    // Due times advance from the previous due time, so small oversleeps do not add up. A frame due
    // at 16667 µs but finished at 20000 makes the next one due at 36667.
    if (_next > now)
        std::this_thread::sleep_until(_next);
    else
        _next = now;
    _next += FrameTime;
}
