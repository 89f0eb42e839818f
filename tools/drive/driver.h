#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "frame_stats.h"

class Engine;
class ManualClock;

/// Plays the game from a list of commands, one a line, as a test script or a person at a terminal would. Each command
/// gets one JSON answer; a bad command is answered `ok:false` and the run goes on.
class Driver {
public:
    using Json = nlohmann::ordered_json;
    using Words = std::vector<std::string>;

    Driver(Engine& engine, ManualClock& clock);

    /// The answer to one command line.
    Json Handle(const std::string& line);
    /// After `quit`.
    bool IsDone() const { return _done; }

private:
    using Command = std::function<Json(const Words&)>;

    /// One frame of 1/60 s on the simulated clock, drawn when rendering is on.
    void Frame();
    void Frames(int count);

    Json Step(const Words& words);
    Json Press(const Words& words);
    Json Move(const Words& words);
    Json Stats(const Words& words);

    /// The point of the window that a command names in fractions from its top left, in screen pixels.
    static Vec2 PointOf(const Words& words);

    Engine& _engine;
    ManualClock& _clock;
    std::map<std::string, Command, std::less<>> _commands;
    FrameStats _stats;
    int _errors = 0;
    bool _render = false;
    bool _done = false;
    Log::Subscriber _errorCounter;
};
