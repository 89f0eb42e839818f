#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "autopilot.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "frame_stats.h"

class Engine;
class GameCanvasControl;
class SceneObject;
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
    Json Drive(const Words& words);
    Json Levels(const Words& words);

    /// How a drive ended: "won", "failed" or "prompt", after so many seconds of game time.
    struct DriveOutcome {
        std::string result;
        float seconds = 0;
    };
    /// Plays the level on screen until a screen asks for an answer, or, with `untilWon`, until the level is won.
    DriveOutcome DriveLevel(Autopilot::Style style, bool untilWon = false);
    /// Answers the screens after a drive, declining every offer, until a level other than `played` is ready to be
    /// started (true) or the one played goes on (false). `won` is set when the level played was won meanwhile: a
    /// popup at the last stop is answered while the last passenger pays.
    bool AnswerScreens(const Ref<GameCanvasControl>& played, bool* won = nullptr);
    /// Runs frames until a level other than `played` waits for its first tap; fails after `seconds` of game time.
    void WaitForLevel(const Ref<GameCanvasControl>& played, float seconds);
    /// Taps the consent window's accept button once it has been in view for a few frames.
    void AnswerConsentWindow();
    /// Does what a playing tutorial's pointer shows, once it has been in view a moment: taps the element it points
    /// at, or drags along the gliding pointer's way. False when a tutorial shows nothing to follow.
    bool FollowTutorial();
    bool IsLevelReady(const Ref<GameCanvasControl>& played);
    /// The ids of the buttons a player can see and press now.
    std::vector<int> VisibleButtons();
    /// Presses and lets go of the middle of an element through the real hit test.
    void TapElement(const SceneObject& element);
    /// Puts the finger down on the open screen, away from any button, or lifts it.
    void SetFinger(bool down);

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
    bool _fingerDown = false;
    int _consentInView = 0;
    int _tutorialInView = 0;
    bool _done = false;
    Log::Subscriber _errorCounter;
};
