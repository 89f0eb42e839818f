#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "frame_stats.h"

class Engine;
class ManualClock;
class Window;

/// Plays the game from a list of commands, one a line, as a test script or a person at a terminal would. Each command
/// gets one JSON answer; a bad command is answered `ok:false` and the run goes on.
class Driver {
public:
    using Json = nlohmann::ordered_json;
    using Words = std::vector<std::string>;

    Driver(Engine& engine, ManualClock& clock);
    ~Driver();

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
    Json Texts(const Words& words);
    Json WaitFor(const Words& words);
    Json Tap(const Words& words);
    Json Render(const Words& words);
    Json Shot(const Words& words);

    /// A drawing device on an offscreen window, made the first time a command draws.
    void EnsureDevice();

    /// The point of the window that a command names in fractions from its top left, in screen pixels.
    static Vec2 PointOf(const Words& words);

    Engine& _engine;
    ManualClock& _clock;
    std::unique_ptr<Window> _window;
    std::map<std::string, Command, std::less<>> _commands;
    FrameStats _stats;
    int _errors = 0;
    bool _render = false;
    bool _done = false;
    Log::Subscriber _errorCounter;
};
