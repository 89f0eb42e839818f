// fareloop-drive: the game on a simulated clock and without a window, played by commands on standard input.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/game.h"
#include "driver.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    CLI::App command("Plays Fareloop from commands on standard input, one JSON answer a line.", "fareloop-drive");
    GameOptions options;
    std::uint64_t seed = 1;
    std::string size = "540x960";
    command.add_option("--data-dir", options.dataDir, "where the saves and settings are")->required();
    command.add_option("--seed", seed, "seeds the game's random generator");
    // CLI11 takes an empty string as valid and any other as the error to show.
    command.add_option("--size", size, "the simulated window, WIDTHxHEIGHT")->check([](const std::string& text) {
        return ParseWindowSize(text) ? "" : "expected WIDTHxHEIGHT, such as 540x960";
    });
    command.add_option("--app-version", options.appVersion, "the version the game believes it is, X.Y.Z");
    command.add_flag("--debug", options.debug, "runs as a debug build");
    // Returns from main on a parse error or a help request, before anything is set up.
    CLI11_PARSE(command, argc, argv);

    auto clock = std::make_unique<ManualClock>();
    // Taken before the move below empties the pointer; the clock object itself stays where it is,
    // so the driver can advance the installed clock through this reference.
    ManualClock& simulated = *clock;
    Clock::Install(std::move(clock));
    // Needs no test, since the check above turned away sizes that do not parse; the default skips
    // that check and must itself stay parsable.
    const auto [width, height] = *ParseWindowSize(size);
    Screen::Resize(width, height);
    Random() = RandomGenerator(seed);

    // Declared before the engine and the driver, so it is destroyed after both.
    std::unique_ptr<Platform> platform;
    try {
        platform = OpenPlatform(options);
    } catch (const std::exception& error) {
        std::cerr << "fareloop-drive: " << error.what() << std::endl;
        return 1;
    }
    Engine engine;
    // The simulated clock runs faster than real time: what it plays would be noise on a real speaker.
    AudioSystem::Current().UseDevice(nullptr);
    ComposeGame(engine, options);
    engine.Start();

    Driver driver(engine, simulated);
    // Reading comes last in the condition, so that after a quit the loop ends without waiting for
    // another line. std::endl flushes each answer, which a script needs if it waits for one before
    // sending its next command.
    for (std::string line; !driver.IsDone() && !engine.IsQuitRequested() && std::getline(std::cin, line);)
        std::cout << driver.Handle(line).dump() << std::endl;
    engine.Quit();
    return 0;
}
