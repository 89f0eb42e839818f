// The game as a player starts it: one window, the frame loop at 60 frames a second, an orderly end.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"
#include "platform/window/window.h"
#include "platform/window/window_loop.h"

namespace {

std::atomic<bool> stopSignalled = false;

/// SIGINT and SIGTERM end the game as closing its window does, after the frame in progress.
void OnStopSignal(int) {
    stopSignalled = true;
}

int Fail(std::string_view message) {
    std::fprintf(stderr, "fareloop: %.*s\n", int(message.size()), message.data());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Fareloop: carry passengers through the traffic of eleven cities."};
    GameOptions options{.debug = FARELOOP_DEBUG_BUILD};
    std::string size = "540x960";
    app.add_option("--data-dir", options.dataDir, "Where saves and preferences live");
    app.add_option("--size", size, "The window's size in pixels, as WIDTHxHEIGHT")->check([](const std::string& text) {
        return ParseWindowSize(text) ? "" : "expected WIDTHxHEIGHT, such as 540x960";
    });
    CLI11_PARSE(app, argc, argv);

    // The window first: without a display or OpenGL ES 3 that is the one thing to say.
    WindowOptions windowOptions;
    std::tie(windowOptions.width, windowOptions.height) = *ParseWindowSize(size);
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(windowOptions);
    } catch (const WindowError& windowError) {
        return Fail(windowError.what());
    }

    std::unique_ptr<Platform> platform;
    try {
        platform = OpenPlatform(options);
    } catch (const std::exception& platformError) {
        return Fail(platformError.what());
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    Engine engine;
    Graphics& graphics = Graphics::Current();
    try {
        graphics.StartDevice();
    } catch (const std::exception& deviceError) {
        return Fail(deviceError.what());
    }
    // The renderer's own multisampled picture is what the window shows.
    graphics.SetOffscreen(true, !window->IsOffscreen());

    ComposeGame(engine, options);
    engine.Start();

    WindowLoop(*window, engine, graphics).Run(stopSignalled);
    engine.Quit();
    graphics.StopDevice();
    Log::Info("Goodbye");
    return 0;
}
