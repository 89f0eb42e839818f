// The game as a player starts it: one window, the frame loop at 60 frames a second, an orderly end.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

#include "content/showcase/showcase.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "platform/window/window.h"

namespace {

std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "fareloop";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "fareloop";
}

int Fail(std::string_view message) {
    std::fprintf(stderr, "fareloop: %.*s\n", int(message.size()), message.data());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Fareloop: carry passengers through the traffic of eleven cities."};
    std::filesystem::path dataDir = DefaultDataDir();
    std::string size = "540x960";
    bool mirrored = false;
    app.add_option("--data-dir", dataDir, "Where saves and preferences live");
    app.add_option("--size", size, "The window's size in pixels, as WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](const std::string& text) {
                static const std::regex pattern(R"(([1-9][0-9]{1,4})x([1-9][0-9]{1,4}))");
                return std::regex_match(text, pattern) ? std::string() : "expected WIDTHxHEIGHT, such as 540x960";
            },
            "WxH"));
    app.add_flag("--mirrored", mirrored, "Shows the street as in a city that drives on the right");
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) return Fail(fmt::format("cannot use the data folder {}: {}", dataDir.string(), error.message()));

    WindowOptions options;
    std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(options);
    } catch (const WindowError& windowError) {
        return Fail(windowError.what());
    }

    Engine engine;
    Graphics& graphics = Graphics::Current();
    try {
        graphics.StartDevice();
    } catch (const std::exception& deviceError) {
        return Fail(deviceError.what());
    }
    if (window->IsOffscreen() || !window->IsMultisampled()) graphics.SetOffscreen(true, !window->IsOffscreen());

    // Until the game's own scenes exist, the program shows the test street.
    Showcase::Register({.mirrored = mirrored});
    engine.Start();

    using Clock = std::chrono::steady_clock;
    constexpr auto FrameTime = std::chrono::microseconds(16667);
    auto last = Clock::now();
    auto next = last + FrameTime;
    while (!engine.IsQuitRequested()) {
        window->PumpEvents();
        auto now = Clock::now();
        double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.RunFrame(seconds, [&] {
            if (window->IsMinimised()) return;
            Log::Guarded([&] {
                graphics.DrawFrame();
                window->Present();
            });
        });
        // Sleep away the rest of the frame; after a stall, start counting afresh rather than rushing to catch up.
        now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
        next += FrameTime;
    }
    engine.Quit();
    graphics.StopDevice();
    return 0;
}
