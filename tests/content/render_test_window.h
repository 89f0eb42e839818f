#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/graphics.h"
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

/// Starts `graphics` on the test window, drawing offscreen; what this machine lacks when it cannot, for the test to
/// skip with.
inline std::optional<std::string> StartOffscreenDrawing(Graphics& graphics) {
    std::string error;
    if (!TestWindow(error)) return "no window here: " + error;
    try {
        graphics.StartDevice();
    } catch (const std::exception& problem) {
        return std::string("no OpenGL ES 3 here: ") + problem.what();
    }
    graphics.SetOffscreen(true);
    return std::nullopt;
}

/// `Base` drawing offscreen into the test window, and skipped where this machine cannot.
template <class Base>
class OffscreenDrawing : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (auto missing = StartOffscreenDrawing(graphics)) GTEST_SKIP() << *missing;
    }
    void TearDown() override {
        graphics.StopDevice();
        Base::TearDown();
    }

    Graphics& graphics = Graphics::Current();
};
