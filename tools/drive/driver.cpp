#include "driver.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/exceptions.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60;

Driver::Words Split(const std::string& line) {
    Driver::Words words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

void ExpectWords(const Driver::Words& words, std::size_t count, std::string_view usage) {
    if (words.size() != count) throw ArgumentException(fmt::format("usage: {}", usage));
}

int WholeNumber(const std::string& text) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value < 0) throw ArgumentException(fmt::format("'{}' is not a whole number", text));
    return value;
}

float Fraction(const std::string& text) {
    std::size_t used = 0;
    float value = 0;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !(value >= 0 && value <= 1))
        throw ArgumentException(fmt::format("'{}' is not a fraction from 0 to 1", text));
    return value;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

}  // namespace

Driver::Driver(Engine& engine, ManualClock& clock)
    : _engine(engine), _clock(clock), _errorCounter([this](LogLevel level, std::string_view) {
          if (level >= LogLevel::Error) _errors++;
      }) {
    _commands = {
        {"step", [this](const Words& words) { return Step(words); }},
        {"press", [this](const Words& words) { return Press(words); }},
        {"move", [this](const Words& words) { return Move(words); }},
        {"release",
         [this](const Words& words) {
             ExpectWords(words, 1, "release");
             Input::ReportRelease();
             Frame();
             return Json::object();
         }},
        {"back",
         [this](const Words& words) {
             ExpectWords(words, 1, "back");
             Input::ReportBack();
             Frame();
             return Json::object();
         }},
        {"pause",
         [this](const Words& words) {
             ExpectWords(words, 1, "pause");
             _engine.SetPaused(true);
             return Json::object();
         }},
        {"resume",
         [this](const Words& words) {
             ExpectWords(words, 1, "resume");
             _engine.SetPaused(false);
             return Json::object();
         }},
        {"stats", [this](const Words& words) { return Stats(words); }},
        {"quit",
         [this](const Words& words) {
             ExpectWords(words, 1, "quit");
             _done = true;
             return Json::object();
         }},
    };
}

Driver::Json Driver::Handle(const std::string& line) {
    const Words words = Split(line);
    if (words.empty()) return {{"ok", false}, {"error", "empty command"}};
    auto command = _commands.find(words[0]);
    if (command == _commands.end()) return {{"ok", false}, {"error", fmt::format("unknown command '{}'", words[0])}};
    try {
        Json answer = {{"ok", true}};
        answer.update(command->second(words));
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Frame() {
    using Watch = std::chrono::steady_clock;
    const auto Milliseconds = [](Watch::duration span) { return std::chrono::duration<double, std::milli>(span).count(); };
    const Watch::time_point start = Watch::now();
    Watch::time_point logicEnd = start;
    _clock.Advance(TimeSpan::FromSeconds(FrameSeconds));
    _engine.RunFrame(FrameSeconds, [&] { logicEnd = Watch::now(); });
    const Watch::time_point end = Watch::now();
    if (!_render) logicEnd = end;
    _stats.Add(Milliseconds(logicEnd - start), Milliseconds(end - start));
}

void Driver::Frames(int count) {
    for (int i = 0; i < count && !_engine.IsQuitRequested(); i++) Frame();
}

Driver::Json Driver::Step(const Words& words) {
    ExpectWords(words, 2, "step FRAMES");
    Frames(WholeNumber(words[1]));
    return Json::object();
}

Vec2 Driver::PointOf(const Words& words) {
    const float x = Fraction(words[1]), y = Fraction(words[2]);
    return {x * float(Screen::Width()), (1 - y) * float(Screen::Height())};
}

Driver::Json Driver::Press(const Words& words) {
    ExpectWords(words, 3, "press X Y");
    Input::ReportPress(PointOf(words));
    Frame();
    return Json::object();
}

Driver::Json Driver::Move(const Words& words) {
    ExpectWords(words, 3, "move X Y");
    Input::ReportMove(PointOf(words));
    Frame();
    return Json::object();
}

Driver::Json Driver::Stats(const Words& words) {
    ExpectWords(words, 1, "stats");
    const FrameStats::Summary frames = _stats.Take();
    return {
        {"frames", frames.frames},
        {"logic_ms_p50", Rounded(frames.logicP50)},
        {"logic_ms_p99", Rounded(frames.logicP99)},
        {"frame_ms_p50", Rounded(frames.frameP50)},
        {"frame_ms_p99", Rounded(frames.frameP99)},
        {"worst_ms", Rounded(frames.worst)},
        {"objects", SceneObject::LiveCount()},
        {"rss_mb", Rounded(ResidentMegabytes())},
        {"errors", std::exchange(_errors, 0)},
    };
}
