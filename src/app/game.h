#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

class Engine;

/// What both programs tell the game about how it runs.
struct GameOptions {
    std::filesystem::path dataDir;
    std::string appVersion = "1.0.0";
    bool debug = false;
};

/// Puts the game into a new engine: types, services and scenes. `fareloop` and the driver both start the game through
/// this one function, so that they are the same game.
void ComposeGame(Engine& engine, const GameOptions& options);

/// "540x960" as its two numbers; nothing for anything else.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);
