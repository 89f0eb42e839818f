#pragma once

#include <cstdlib>
#include <string>

#include "platform/window/window.h"

/// One offscreen window for the whole test program, made on first use; null, with the reason, where there is no
/// OpenGL ES 3. It is never closed: closing it unloads the GL driver, whose own allocations the leak checker would
/// then report as ours.
inline Window* TestWindow(std::string& error) {
    static std::string failure;
    static Window* window = []() -> Window* {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            return new Window(WindowOptions{.width = 160, .height = 120});
        } catch (const std::exception& problem) {
            failure = problem.what();
            return nullptr;
        }
    }();
    error = failure;
    return window;
}
