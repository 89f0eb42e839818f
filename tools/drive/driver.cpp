#include "driver.h"

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/core/exceptions.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "features/tutorial/tutorial_manager.h"
#include "features/tutorial/tutorial_pointer.h"
#include "features/tutorial/tutorial_pointer_move.h"
#include "flow/level/game_canvas_control.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/path_follower_ability.h"
#include "gameplay/level/game_loader.h"
#include "gameplay/level/level_progress_manager.h"
#include "gameplay/turn_left/turn_left_driver.h"
#include "gameplay/turn_left/turn_left_level_manager.h"
#include "gameplay/turn_left/turn_left_segment.h"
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

/// The most the process has held resident since it started.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

/// What the allocator has handed out and not had back: live memory without the freed pages it keeps for reuse.
double HeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// The longest a level may take to play before the driver gives up on it, in game seconds.
constexpr float LevelLimitSeconds = 600;
/// How long a screen may take to offer something to press before the back key is tried, in frames.
constexpr int PatienceFrames = 240;
/// A button is pressed once it has been in view this long, so that its pop has ended, in frames.
constexpr int SettleFrames = 24;
/// Frames the consent window is in view before the driver accepts it.
constexpr int ConsentSettleFrames = 6;
/// Lost levels that `levels` puts up with for each level it is to win.
constexpr int MaxFailuresPerLevel = 10;
/// Frames that a tap of the first touch is held.
constexpr int TapFrames = 4;
/// Frames that a drag shown by a tutorial takes from its start to its end.
constexpr int DragFrames = 20;

// The screens' buttons by their object names: what turns an offer down (an advert's close cross first, as it lies
// over the rest), and then what goes on to the next level.
constexpr std::string_view DeclineButtons[] = {
    "AdClose",    "NoThanksButton", "LoseItButton",           "LooseItButton",       "SkipInvestorButton",
    "SkipButton", "CloseButton",    "FreePassContinueButton", "FreePassCloseButton", "RateUsClose"};
constexpr std::string_view GoOnButtons[] = {"NextButton", "RestartButton", "ClaimButton", "ContinueButton",
                                            "OpenButton", "OkButton",      "ChestSlot0",  "ChestSlot1",
                                            "ChestSlot2", "ChestSlot3",    "ChestSlot4",  "ChestSlot5",
                                            "ChestSlot6", "ChestSlot7",    "ChestSlot8"};

int CurrentLevel() {
    auto* levels = Engine::Services().TryResolve<ILevelProgressManager>();
    return levels ? levels->CurrentLevel() : 0;
}

Ref<Gameplay::Player::PathFollowerAbility> PlayerCar() {
    return Scenes::FindComponent<Gameplay::Player::PathFollowerAbility>();
}

/// The bonus crossing is won once its last car is through and none is left to hand over.
bool IsCrossingWon() {
    Ref<TurnLeftLevelManager> crossing = TurnLeftLevelManager::Instance();
    Ref<TurnLeftSegment> segment = crossing ? crossing->Segment() : nullptr;
    Ref<TurnLeftDriver> driver = crossing ? crossing->Driver() : nullptr;
    return segment && driver && segment->TotalCarsAmount > 0 && !driver->CurrentCar();
}

bool IsLevelWon() {
    Ref<Gameplay::Player::PathFollowerAbility> car = PlayerCar();
    return (car && car->levelComplete) || IsCrossingWon();
}

/// Whether a finger on the middle of `element` reaches it, and not something that lies over it: a popup left open under
/// the result card shows its buttons' names to the search but takes no touch.
bool IsReachable(const SceneObject& element) {
    UiSystem& ui = UiSystem::Current();
    const std::optional<Vec2> center = ui.ScreenCenterOf(element);
    const std::vector<UiHit> hits = center ? ui.HitTestAll(*center) : std::vector<UiHit>();
    for (Ref<SceneObject> at = hits.empty() ? nullptr : hits.front().object; at; at = at->Parent())
        if (at.Get() == &element) return true;
    return false;
}

bool IsCrossing() {
    return GameLoader::Instance() && GameLoader::Instance()->IsTurnLeft();
}

bool IsLevelLost() {
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    if (canvas && canvas->gameOver) return true;
    Ref<Gameplay::Player::PathFollowerAbility> car = PlayerCar();
    auto* death = car ? car->GetAbility<DeathAbility>() : nullptr;
    return death && death->IsDeath;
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
             _fingerDown = false;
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
        {"disk",
         [](const Words& words) {
             if (words.size() != 2 || (words[1] != "full" && words[1] != "free"))
                 throw ArgumentException("usage: disk full|free");
             // Every write fails as on a full disk, until the disk is free again.
             if (words[1] == "full")
                 Device::Files().InjectFault(FileFault::DiskFull, -1);
             else
                 Device::Files().ClearFaults();
             return Json::object();
         }},
        {"stats", [this](const Words& words) { return Stats(words); }},
        {"texts", [this](const Words& words) { return Texts(words); }},
        {"wait", [this](const Words& words) { return WaitFor(words); }},
        {"tap", [this](const Words& words) { return Tap(words); }},
        {"render", [this](const Words& words) { return Render(words); }},
        {"shot", [this](const Words& words) { return Shot(words); }},
        {"drive", [this](const Words& words) { return Drive(words); }},
        {"levels", [this](const Words& words) { return Levels(words); }},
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
    AnswerConsentWindow();
    const Watch::time_point start = Watch::now();
    Watch::time_point logicEnd = start;
    _clock.Advance(TimeSpan::FromSeconds(FrameSeconds));
    _engine.RunFrame(FrameSeconds, [&] {
        logicEnd = Watch::now();
        if (_render) Graphics::Current().DrawFrame();
    });
    const Watch::time_point end = Watch::now();
    if (!_render) {
        _stats.Add(Milliseconds(end - start), Milliseconds(end - start));
        return;
    }
    const RenderStats& drawn = Graphics::Current().LastFrameStats();
    _stats.Add(Milliseconds(logicEnd - start), Milliseconds(end - start), drawn.drawCalls, drawn.triangles,
               drawn.shadowTriangles);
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
    _fingerDown = true;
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
        {"shadow_draw_calls", _render ? Graphics::Current().LastFrameStats().shadowDrawCalls : 0},
        {"shadow_triangles", _render ? Graphics::Current().LastFrameStats().shadowTriangles : 0},
        {"most_draw_calls", frames.mostDrawCalls},
        {"most_triangles", frames.mostTriangles},
        {"most_triangles_shadows", frames.mostTrianglesShadows},
        {"level", CurrentLevel()},
        {"crossing", IsCrossing()},
        {"objects", SceneObject::LiveCount()},
        {"rss_mb", Rounded(ResidentMegabytes())},
        {"peak_rss_mb", Rounded(PeakResidentMegabytes())},
        {"heap_mb", Rounded(HeapMegabytes())},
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
    // A button that shows but takes no presses (one that fades in late, or is held during a roulette) ignores the
    // tap; the answer says so, so that a script does not go on as if it had been pressed.
    Ref<Button> button = element->Get<Button>();
    const bool taken = !button || button->interactable;
    TapElement(*element);
    return taken ? Json::object() : Json{{"taken", false}};
}

void Driver::TapElement(const SceneObject& element) {
    std::optional<Vec2> center = UiSystem::Current().ScreenCenterOf(element);
    if (!center) return;
    Input::ReportPress(*center);
    Frame();
    Input::ReportRelease();
    _fingerDown = false;
    Frame();
}

void Driver::SetFinger(bool down) {
    if (down == _fingerDown) return;
    _fingerDown = down;
    if (!down) {
        Input::ReportRelease();
        return;
    }
    // The first place, from the middle out, where the finger lands on the level's touch area and no button.
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    Vec2 point{0.5f * float(Screen::Width()), 0.5f * float(Screen::Height())};
    for (Vec2 fraction :
         {Vec2(0.5f, 0.5f), Vec2(0.5f, 0.6f), Vec2(0.5f, 0.4f), Vec2(0.3f, 0.5f), Vec2(0.7f, 0.5f), Vec2(0.5f, 0.7f)}) {
        const Vec2 pixel{fraction.x * float(Screen::Width()), fraction.y * float(Screen::Height())};
        const std::vector<UiHit> hits = UiSystem::Current().HitTestAll(pixel);
        if (canvas && canvas->tapDetector && !hits.empty() && hits.front().object == canvas->tapDetector) {
            point = pixel;
            break;
        }
    }
    Input::ReportPress(point);
}

std::vector<int> Driver::VisibleButtons() {
    UiSystem& ui = UiSystem::Current();
    std::vector<int> visible;
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        SceneObject& owner = button->Owner();
        if (ui.FindVisible(owner.Name()) == Ref<SceneObject>(owner)) visible.push_back(Ref<SceneObject>(owner).Id());
    }
    return visible;
}

Driver::DriveOutcome Driver::DriveLevel(Autopilot::Style style, bool untilWon) {
    Autopilot pilot(style);
    // Asked on a screen that already waits for an answer, the drive ends at once.
    std::vector<int> before = IsLevelWon() || IsLevelLost() ? std::vector<int>() : VisibleButtons();
    const auto Unknown = [&](const std::vector<int>& buttons) {
        return std::ranges::any_of(buttons, [&](int id) { return std::ranges::find(before, id) == before.end(); });
    };
    int held = 0;
    for (int frame = 0; frame < int(LevelLimitSeconds * 60); frame++) {
        if (_engine.IsQuitRequested()) throw InvalidOperationException("the game quit during the drive");
        Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
        const bool won = IsLevelWon(), lost = IsLevelLost();
        const std::vector<int> buttons = VisibleButtons();
        if (!canvas) {
            // Still loading: what shows until the level is in asks nothing.
            before = buttons;
        } else if (!canvas->gameStarted && !won && !lost) {
            // The free pass window opens by itself before the first touch and lies over the tap area: it is
            // closed first.
            // So do the VIP gift and welcome, which come up with the level.
            Ref<SceneObject> close;
            for (std::string_view name : {"FreePassCloseButton", "VIPCollectButton", "VIPContinueButton"})
                if (!close) close = UiSystem::Current().FindVisible(name);
            if (close) {
                SetFinger(false);
                TapElement(*close);
                continue;
            }
            // The race offer comes up once that window is closed and asks for an answer before the level goes on.
            if (Ref<SceneObject> race = UiSystem::Current().FindVisible("RaceAcceptButton");
                race && IsReachable(*race)) {
                SetFinger(false);
                return {"prompt", float(frame) / 60};
            }
            // A tutorial that points at something is followed before the level is touched.
            if (FollowTutorial()) continue;
            // The screens shown before the first touch are no question; the first touch is a tap, again if it
            // came too early.
            for (int id : buttons)
                if (std::ranges::find(before, id) == before.end()) before.push_back(id);
            held = _fingerDown ? held + 1 : 0;
            SetFinger(!(_fingerDown && held >= TapFrames));
        } else if (won || lost) {
            SetFinger(false);
            if (won && untilWon) return {"won", float(frame) / 60};
            if (Unknown(buttons)) {
                const bool failed = lost && UiSystem::Current().FindVisible("RestartButton");
                return {won ? "won" : failed ? "failed" : "prompt", float(frame) / 60};
            }
        } else {
            if (Unknown(buttons)) {
                SetFinger(false);
                return {"prompt", float(frame) / 60};
            }
            SetFinger(pilot.WantsGas());
        }
        Frame();
    }
    SetFinger(false);
    throw InvalidOperationException(fmt::format("the level did not end within {} s", LevelLimitSeconds));
}

Driver::Json Driver::Drive(const Words& words) {
    if (words.size() < 2 || words.size() > 3 || (words[1] != "careful" && words[1] != "reckless") ||
        (words.size() == 3 && words[2] != "finish"))
        throw ArgumentException("usage: drive careful|reckless [finish]");
    const DriveOutcome outcome =
        DriveLevel(words[1] == "careful" ? Autopilot::Style::Careful : Autopilot::Style::Reckless, words.size() == 3);
    return {{"result", outcome.result}, {"seconds", Rounded(outcome.seconds)}};
}

bool Driver::IsLevelReady(const Ref<GameCanvasControl>& played) {
    Ref<GameCanvasControl> canvas = GameCanvasControl::Instance();
    if (!canvas || canvas == played || canvas->gameStarted || !canvas->InstructionText) return false;
    const SceneObject& instruction = canvas->InstructionText->Owner();
    return std::ranges::any_of(UiSystem::Current().VisibleTexts(),
                               [&](const VisibleText& text) { return text.object.Get() == &instruction; });
}

void Driver::WaitForLevel(const Ref<GameCanvasControl>& played, float seconds) {
    for (int frames = int(std::ceil(seconds * 60)); !IsLevelReady(played); frames--) {
        if (frames <= 0 || _engine.IsQuitRequested())
            throw InvalidOperationException(fmt::format("no level was ready within {} s", seconds));
        Frame();
    }
    // Taps are taken a moment after the city panel is in.
    Frames(12);
}

void Driver::AnswerConsentWindow() {
    // A first start asks for consent before anything else: every command accepts it as a player would, a moment
    // after it has faded in.
    Ref<SceneObject> accept = UiSystem::Current().FindVisible("GDPRAcceptButton");
    _consentInView = accept ? _consentInView + 1 : 0;
    if (accept && _consentInView >= ConsentSettleFrames) {
        _consentInView = 0;
        TapElement(*accept);
    }
}

bool Driver::FollowTutorial() {
    auto* tutorials = Engine::Services().TryResolve<ITutorialManager>();
    Ref<TutorialPointerMove> mover = Scenes::FindComponent<TutorialPointerMove>();
    Ref<TutorialPointer> pointer = Scenes::FindComponent<TutorialPointer>();
    const bool dragShown = mover && mover->IsMoving();
    const bool tapShown = pointer && pointer->Target();
    if (!tutorials || !tutorials->IsPlaying() || (!dragShown && !tapShown)) {
        _tutorialInView = 0;
        return false;
    }
    SetFinger(false);
    if (++_tutorialInView < SettleFrames) {
        Frame();
        return true;
    }
    _tutorialInView = 0;
    if (dragShown) {
        UiSystem& ui = UiSystem::Current();
        const Vec2 from = ui.WorldToScreen(mover->From()), to = ui.WorldToScreen(mover->To());
        Input::ReportPress(from);
        Frame();
        for (int frame = 1; frame <= DragFrames; frame++) {
            Input::ReportMove(from + (to - from) * (float(frame) / DragFrames));
            Frame();
        }
        Input::ReportRelease();
        Frame();
    } else {
        TapElement(pointer->Target()->Owner());
    }
    return true;
}

bool Driver::AnswerScreens(const Ref<GameCanvasControl>& played, bool* won) {
    UiSystem& ui = UiSystem::Current();
    std::map<int, int> inView;
    // A chest stays where it was once opened: each is chosen once.
    std::set<int> chosenChests;
    int idle = 0;
    for (int frame = 0; frame < int(LevelLimitSeconds * 60); frame++) {
        if (_engine.IsQuitRequested()) throw InvalidOperationException("the game quit on a screen");
        if (IsLevelReady(played)) return true;
        if (won && IsLevelWon()) *won = true;
        const bool over = IsLevelWon() || IsLevelLost();
        std::map<int, int> seen;
        Ref<SceneObject> pick;
        for (std::span<const std::string_view> names :
             {std::span<const std::string_view>(DeclineButtons), std::span<const std::string_view>(GoOnButtons)}) {
            for (std::string_view name : names) {
                Ref<SceneObject> button = ui.FindVisible(name);
                if (!button || chosenChests.contains(button.Id()) || !IsReachable(*button)) continue;
                const int frames = seen[button.Id()] = inView[button.Id()] + 1;
                if (!pick && frames >= SettleFrames) pick = button;
            }
            if (pick) break;
        }
        inView = std::move(seen);
        if (pick) {
            if (pick->Name().starts_with("ChestSlot")) chosenChests.insert(pick.Id());
            TapElement(*pick);
            inView.clear();
            idle = 0;
            continue;
        }
        // A popup that came up during the ride and was answered: the level goes on.
        if (!over && GameCanvasControl::Instance() == played && inView.empty() && idle > SettleFrames) return false;
        if (++idle > PatienceFrames) {
            // A screen without a known button: the back key closes it as a phone's would.
            Input::ReportBack();
            idle = 0;
        }
        Frame();
    }
    throw InvalidOperationException("the screens after the level asked for no known answer");
}

Driver::Json Driver::Levels(const Words& words) {
    ExpectWords(words, 2, "levels N");
    const int count = WholeNumber(words[1]);
    // The bonus crossings that come between levels are counted apart: they do not raise the level.
    int won = 0, failed = 0, crossingsWon = 0, crossingsFailed = 0;
    Ref<GameCanvasControl> played = GameCanvasControl::Instance();
    // Asked on a result screen, it answers that first; asked in the middle of a level, it drives on.
    if (played && (IsLevelWon() || IsLevelLost())) {
        AnswerScreens(played);
        WaitForLevel(played, 120);
    } else if (!played || !played->gameStarted) {
        if (!IsLevelReady(nullptr)) WaitForLevel(nullptr, 120);
    }
    // Read once the game has started up: the level number is a saved record.
    const int start = CurrentLevel();
    while (CurrentLevel() - start < count) {
        played = GameCanvasControl::Instance();
        const bool crossing = IsCrossing();
        bool wonThis = false;
        for (bool goesOn = true; goesOn;) {
            const DriveOutcome outcome = DriveLevel(Autopilot::Style::Careful);
            wonThis = wonThis || outcome.result == "won";
            goesOn = !AnswerScreens(played, &wonThis);
        }
        if (crossing)
            (wonThis ? crossingsWon : crossingsFailed)++;
        else
            (wonThis ? won : failed)++;
        // A level that cannot be won is no reason to play for ever.
        if (failed + crossingsFailed > MaxFailuresPerLevel * (count + 1))
            throw InvalidOperationException(
                fmt::format("{} levels were lost on the way to {}", failed + crossingsFailed, count));
        if (!IsLevelReady(played)) WaitForLevel(played, 120);
    }
    return {{"won", won}, {"failed", failed}, {"crossings_won", crossingsWon}, {"crossings_failed", crossingsFailed}};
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
