#include "driver.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/core/exceptions.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_system.h"
#include "platform/window/window.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60;

Driver::Words Split(const std::string& line) {
    Driver::Words words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// The rest of the line after the first `skip` words.
std::string Rest(const Driver::Words& words, std::size_t skip) {
    std::string rest;
    for (std::size_t i = skip; i < words.size(); i++) rest += (i > skip ? " " : "") + words[i];
    return rest;
}

void ExpectWords(const Driver::Words& words, std::size_t count, std::string_view usage) {
    if (words.size() != count) throw ArgumentException(fmt::format("usage: {}", usage));
}

/// A number from a command, within `[min, max]`; `what` says what was expected.
double NumberIn(const std::string& text, double min, double max, std::string_view what) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !(value >= min && value <= max))
        throw ArgumentException(fmt::format("'{}' is not {}", text, what));
    return value;
}

int WholeNumber(const std::string& text) {
    const double value = NumberIn(text, 0, 1e9, "a whole number");
    if (value != std::floor(value)) throw ArgumentException(fmt::format("'{}' is not a whole number", text));
    return int(value);
}

float Seconds(const std::string& text) {
    return float(NumberIn(text, 0, 24 * 3600, "a number of seconds"));
}

float Fraction(const std::string& text) {
    return float(NumberIn(text, 0, 1, "a fraction from 0 to 1"));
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
        {"texts", [this](const Words& words) { return Texts(words); }},
        {"wait", [this](const Words& words) { return WaitFor(words); }},
        {"tap", [this](const Words& words) { return Tap(words); }},
        {"render", [this](const Words& words) { return Render(words); }},
        {"shot", [this](const Words& words) { return Shot(words); }},
        {"quit",
         [this](const Words& words) {
             ExpectWords(words, 1, "quit");
             _done = true;
             return Json::object();
         }},
    };
}

Driver::~Driver() {
    if (Graphics* graphics = Graphics::Existing(); graphics && graphics->HasDevice()) graphics->StopDevice();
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
    const auto Milliseconds = [](Watch::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    const Watch::time_point start = Watch::now();
    Watch::time_point logicEnd = start;
    _clock.Advance(TimeSpan::FromSeconds(FrameSeconds));
    _engine.RunFrame(FrameSeconds, [&] {
        logicEnd = Watch::now();
        if (_render) Graphics::Current().DrawFrame();
    });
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
        {"draw_calls", _render ? Graphics::Current().LastFrameStats().drawCalls : 0},
        {"triangles", _render ? Graphics::Current().LastFrameStats().triangles : 0},
        {"objects", SceneObject::LiveCount()},
        {"rss_mb", Rounded(ResidentMegabytes())},
        {"errors", std::exchange(_errors, 0)},
    };
}

Driver::Json Driver::Texts(const Words& words) {
    ExpectWords(words, 1, "texts");
    Json texts = Json::array();
    for (const VisibleText& text : UiSystem::Current().VisibleTexts()) texts.push_back(text.text);
    return {{"texts", texts}};
}

Driver::Json Driver::WaitFor(const Words& words) {
    if (words.size() < 3) throw ArgumentException("usage: wait SECONDS TEXT");
    const float seconds = Seconds(words[1]);
    const std::string text = Rest(words, 2);
    const auto IsVisible = [&] {
        return std::ranges::any_of(UiSystem::Current().VisibleTexts(), [&](const VisibleText& shown) {
            return shown.text.find(text) != std::string::npos;
        });
    };
    for (int frames = int(std::ceil(seconds * 60)); !IsVisible(); frames--) {
        if (frames <= 0 || _engine.IsQuitRequested())
            throw InvalidOperationException(fmt::format("'{}' was not visible within {} s", text, words[1]));
        Frame();
    }
    return Json::object();
}

Driver::Json Driver::Tap(const Words& words) {
    if (words.size() < 2) throw ArgumentException("usage: tap NAME");
    const std::string name = Rest(words, 1);
    UiSystem& ui = UiSystem::Current();
    Ref<SceneObject> element = ui.FindVisible(name);
    std::optional<Vec2> center = element ? ui.ScreenCenterOf(*element) : std::nullopt;
    if (!center) throw InvalidOperationException(fmt::format("nothing visible is called or shows '{}'", name));
    Input::ReportPress(*center);
    Frame();
    Input::ReportRelease();
    Frame();
    return Json::object();
}

Driver::Json Driver::Render(const Words& words) {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) throw ArgumentException("usage: render on|off");
    _render = words[1] == "on";
    if (_render) EnsureDevice();
    return Json::object();
}

Driver::Json Driver::Shot(const Words& words) {
    if (words.size() < 2) throw ArgumentException("usage: shot FILE");
    EnsureDevice();
    Graphics::Current().Shot(Rest(words, 1));
    return Json::object();
}

void Driver::EnsureDevice() {
    Graphics& graphics = Graphics::Current();
    if (graphics.HasDevice()) return;
    // The driver never shows a window: it draws into a picture of the simulated screen's size.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    _window = std::make_unique<Window>(WindowOptions{.width = Screen::Width(), .height = Screen::Height()});
    graphics.StartDevice();
    graphics.SetOffscreen(true);
}
