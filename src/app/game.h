#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <memory>

class Engine;
class Platform;

/// What both programs tell the game about how it runs.
struct GameOptions {
    /// Empty: the player's usual data folder.
    std::filesystem::path dataDir;
    /// Empty: the build's own version.
    std::string appVersion;
    bool debug = false;
};

/// The device under the game, rooted in the data folder: made before the engine, and kept for the whole run. Throws,
/// saying why, for a data folder that cannot be used or a version that is not three plain integers.
std::unique_ptr<Platform> OpenPlatform(const GameOptions& options);

/// Puts the game into a new engine: types, services and scenes. `fareloop` and the driver both start the game through
/// this one function, so that they are the same game.
void ComposeGame(Engine& engine, const GameOptions& options);

/// "540x960" as its two numbers; nothing for anything else.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);
