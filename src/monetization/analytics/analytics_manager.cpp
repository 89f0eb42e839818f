/*
 * Turns moments of the game into named events with typed parameters and passes them to
 * ReportEvent; some are mirrored into the crash context as breadcrumbs or keys. Level, car and
 * skin facts come from optional services, with a neutral value where one is absent. Counters that
 * outlive a run sit in one saved record, while the values of the current level sit in members. The
 * order matters for levels: LevelStartEvent sets the start values, LevelFinishEvent reports with
 * them and prepares the record for the next start, and the shorter ResultWindow then reads the
 * copies taken before that.
 */
#include "monetization/analytics/analytics_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/core/screen.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "monetization/analytics/car_analytics_source.h"
#include "monetization/analytics/level_analytics_source.h"
#include "monetization/analytics/skin_analytics_source.h"
#include "monetization/crash/crashlytics_context_updater.h"
#include "persistence/save/progress_interfaces.h"
#include "platform/system/system_info.h"

namespace Analytics {

namespace {

/// Milliseconds from seconds, to the nearest, halves to even.
int Milliseconds(double seconds) {
    // For example, 0.0625 seconds are 62.5 and give 62, while 0.1875 seconds are 187.5 and give
    // 188.
    return int(std::nearbyint(seconds * 1000));
}

// Events that use this carry a yes or no as the number 1 or 0, so sending the bool itself would
// change the parameter's type.
int Flag(bool value) {
    return value ? 1 : 0;
}

}  // namespace

// The reader is kept as a function and called only in Initialize, so a replacement has to be set
// before that.
AnalyticsManager::AnalyticsManager() : _systemInfo(&SystemInfo::Read) {}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Inject(Injector& inject) {
    BaseAnalyticsManager::Inject(inject);
    // Any of these services may be absent, so a new use of one needs a null test or a condition
    // that implies it.
    inject.Optional(_services.progress);
    inject.Optional(_services.level);
    inject.Optional(_services.car);
    inject.Optional(_services.skins);
    inject.Optional(_services.crashContext);
}

void AnalyticsManager::SetServices(const Services& services) {
    // Replaces the whole set, so a field left null in the argument drops that service. A record
    // that Data has already fetched stays in use, so the save service must be set before the first
    // call that needs the record.
    _services = services;
}

void AnalyticsManager::SetSystemInfoReader(std::function<SystemInfo()> reader) {
    _systemInfo = std::move(reader);
}

Task<> AnalyticsManager::Initialize() {
    // The base class finishes its own start first, as the steps below already report events.
    co_await BaseAnalyticsManager::Initialize();
    PersistentData& data = Data();
    _sessionStartTime = float(FrameTime::UnscaledNow());

    const std::string version = Device::HasApplication() ? Device::Application().Version() : std::string();
    // An empty saved version means there was no earlier run to update from. With 1.4 saved and 1.5
    // running, the event names 1.4; any difference counts, a lower version too.
    if (!data.LastBuildVersion.empty() && data.LastBuildVersion != version) AppUpdate(data.LastBuildVersion);
    // Must follow the call above, which receives the old version by reference to this same field.
    data.LastBuildVersion = version;
    MarkDirty();

    // Device data is sent once per saved record; without a save service the record is new in each
    // run, and so is the flag.
    if (!data.IsTechDataSent) {
        const SystemInfo info = _systemInfo();
        // The fraction is cut off, so 326.7 is sent as 326; a density of zero or below is sent as
        // 0.
        const int dpi = int(info.screenDpi);
        TechData(info.memoryMegabytes, info.graphicsDeviceName, info.processorType, info.processorCount,
                 info.processorFrequencyMegahertz, fmt::format("{}x{}", Screen::Width(), Screen::Height()),
                 fmt::format("{}", info.screenDpi > 0 ? dpi : 0));
        data.IsTechDataSent = true;
        MarkDirty();
    }

    // The flag is sent before it is cleared, so later starts on the same saved record report
    // first_start as 0.
    Technical("app_start", data.IsFirstTechnicalFunnel, Milliseconds(FrameTime::UnscaledNow() - _sessionStartTime));
    data.IsFirstTechnicalFunnel = false;
    MarkDirty();

    SyncGameState();
}

// Fetches the record on first use and keeps it, so all callers change the same object. The
// fallback also covers a save service that returns nothing.
PersistentData& AnalyticsManager::Data() {
    if (!_data) {
        if (_services.progress) _data = _services.progress->GetOrCreateValue<PersistentData>(SAVE_KEY);
        // Without a save service the counters live for the run only.
        if (!_data) _data = std::make_shared<PersistentData>();
    }
    return *_data;
}

void AnalyticsManager::MarkDirty() {
    // Needed after each change to the record, since the save service is told of changes only here.
    if (_services.progress) _services.progress->SetDirty(SAVE_KEY);
}

bool AnalyticsManager::IsTurnLeft() const {
    return _services.level && _services.level->IsTurnLeft();
}

int AnalyticsManager::CurrentLevel() const {
    // Levels are reported from 1 upward: a service that answers 0 still gives 1, the same as no
    // service.
    return _services.level ? std::max(1, _services.level->CurrentLevel()) : 1;
}

int AnalyticsManager::GetCheckpoint(int levelNumber, bool isTurnLeft) const {
    return _services.level ? _services.level->GetCheckpoint(levelNumber, isTurnLeft) : 0;
}

std::string AnalyticsManager::LevelType() const {
    return IsTurnLeft() ? "turn_left" : "default";
}

// The position in the list is the location's number: 0 is new_york_city and 10 is italy, while -1
// and 11 are unknown. A new name belongs at the end, or the numbers of the existing ones shift.
std::string AnalyticsManager::LocationName(int location) {
    static constexpr std::array names{"new_york_city", "egypt",       "london", "south_korea", "paris", "sydney",
                                      "moscow",        "los_angeles", "brazil", "india",       "italy"};
    if (location < 0 || location >= int(names.size())) return "unknown";
    return names[std::size_t(location)];
}

std::string AnalyticsManager::CurrentLocationName() const {
    // Without a level service, -1 is passed on purpose to get the unknown name.
    return LocationName(_services.level ? _services.level->Location() : -1);
}

std::string AnalyticsManager::GetSkinId() const {
    // No skin service and no selected group both give an empty id, which is still sent as the
    // parameter's value.
    if (!_services.skins) return {};
    auto [group, id] = _services.skins->GetSelected();
    if (group.empty()) return {};
    std::string skin = fmt::format("{}_{}", group, id);
    // Lowers the joined text, so group Neon with id 2 becomes neon_2. The character is taken as
    // unsigned because tolower is undefined for negative values.
    std::ranges::transform(skin, skin.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return skin;
}

void AnalyticsManager::SyncGameState() {
    if (_services.crashContext) _services.crashContext->SyncGameState();
}

void AnalyticsManager::LogBreadcrumb(const std::string& message) {
    if (_services.crashContext) _services.crashContext->LogBreadcrumb(message);
}

void AnalyticsManager::SkinUnlock(const std::string& id, const std::string& unlockType, int cost) {
    ReportEvent("skin_unlock", {{"skin_name", id}, {"unlock_type", unlockType}, {"cost", cost}});
}

// The argument is not used; the level number comes from the level service.
void AnalyticsManager::LevelStartEvent(int) {
    _isContinueLevelPressed = false;
    // Taken from FrameTime::Now, not the unscaled clock of the session start; LevelFinishEvent
    // must subtract from the same clock.
    _levelStartTime = float(FrameTime::Now());
    if (_services.level) _services.level->SnapshotKeysAtLevelStart();

    const int level = CurrentLevel();
    const bool turnLeft = IsTurnLeft();
    PersistentData& data = Data();
    // Both counters go up before the event is built, so it includes this start: after a win
    // ContStartLevel is 0 and the next start is sent as start_num 1.
    data.TotalGames++;
    MarkDirty();
    data.ContStartLevel++;
    // Kept for the whole level, so the finish and result events name the checkpoint where the
    // attempt began, not the one reached since. It must be set before LevelParameters reads it.
    _startCheckpoint = GetCheckpoint(level, turnLeft);

    ReportEvent("level_start", LevelParameters(level));

    _contStartLevel = data.ContStartLevel;
    _startType = data.StartType;
    MarkDirty();

    SyncGameState();
    LogBreadcrumb(fmt::format("level_start lvl={} type={} loc={}", level, LevelType(), CurrentLocationName()));
}

// The common part of the start and finish events. It reads the counters as they stand, so it has
// to run after LevelStartEvent has raised them and before LevelFinishEvent resets them.
Velmora::Analytics::AnalyticsParameters AnalyticsManager::LevelParameters(int level) {
    PersistentData& data = Data();
    return {{"level_number", level},
            {"level_name", fmt::format("level_{}", level)},
            {"level_count", data.TotalGames},
            {"level_type", LevelType()},
            {"location_name", CurrentLocationName()},
            {"start_num", data.ContStartLevel},
            {"start_type", data.StartType},
            {"skin_id", GetSkinId()},
            {"start_checkpoint", _startCheckpoint}};
}

void AnalyticsManager::LevelFinishEvent(int levelNumber, const std::string& result) {
    const int closeMoves = _services.car ? _services.car->RiskyMomentCount() : 0;
    const int minorCollisions = _services.car ? _services.car->CollisionCount() : 0;
    const int keys = _services.level ? _services.level->KeysCollectedOnLevel() : 0;
    const bool turnLeft = IsTurnLeft();
    std::string progress;
    // The level service needs no test in the first branch, as IsTurnLeft is true only when it
    // exists. Both branches give text, so the parameter keeps one type.
    if (turnLeft)
        progress = _services.level->TurnLeftProgress();
    else
        progress = fmt::format("{}", _services.car ? _services.car->RouteProgress() : 0);
    const float carProgress = _services.skins ? _services.skins->CarUnlockProgress() : 0.f;

    PersistentData& data = Data();
    Velmora::Analytics::AnalyticsParameters parameters = LevelParameters(levelNumber);
    parameters.Set("result", result);
    parameters.Set("progress", progress);
    parameters.Set("time", float(FrameTime::Now()) - _levelStartTime);
    parameters.Set("continue", _isContinueLevelPressed);
    parameters.Set("soft_reward", _services.level ? _services.level->CashEarnedInLevel() : 0);
    parameters.Set("keys", keys);
    parameters.Set("checkpoint", GetCheckpoint(levelNumber, turnLeft));
    // Sent as whole percent with the fraction cut off: 0.995 becomes 99, and 100 needs the full
    // 1.0.
    parameters.Set("car_progress", int(carProgress * 100.f));
    parameters.Set("close_moves", closeMoves);
    parameters.Set("minor_collisions", minorCollisions);
    ReportEvent("level_finish", std::move(parameters));

    // Copied before the record changes below, so a result window shown after the finish still
    // describes the attempt that just ended.
    _contStartLevel = data.ContStartLevel;
    _startType = data.StartType;
    // Results are compared as exact text, and whatever is neither win nor loose counts as
    // continue. Only a win resets the counter: if the third start is won, the copy holds 3 and the
    // next start is sent as 1 with type new, while after a loss it would be sent as 4 with type
    // restart.
    if (result == "win") {
        data.ContStartLevel = 0;
        data.StartType = "new";
    } else if (result == "loose") {
        data.StartType = "restart";
    } else {
        data.StartType = "continue";
    }
    MarkDirty();

    SyncGameState();
    LogBreadcrumb(fmt::format("level_finish lvl={} result={} type={}", levelNumber, result, LevelType()));
}

void AnalyticsManager::ChangeAbGroup(const std::string& saveAbGroup, const std::string& action) {
    ReportEvent("ab_group", {{"action", action}, {"ab_group_name", saveAbGroup}});
    // Besides the breadcrumb, the group is stored as a key in the crash context.
    if (_services.crashContext) _services.crashContext->SetKey("ab_group", saveAbGroup);
    LogBreadcrumb("ab_group name=" + saveAbGroup + " action=" + action);
}

void AnalyticsManager::Settings(const std::string& action) {
    ReportEvent("settings", {{"action", action}});
}

void AnalyticsManager::OpenWindow(const std::string& windowId) {
    ReportEvent("open_window", {{"window_id", windowId}});
    if (_services.crashContext) _services.crashContext->SetLastWindow(windowId);
    LogBreadcrumb("open_window id=" + windowId);
}

void AnalyticsManager::PopUp(const std::string& popUpId, const std::string& showReason, const std::string& result) {
    ReportEvent("pop_up", {{"pop_up_id", popUpId}, {"show_reason", showReason}, {"result", result}});
}

// The event carries the first start as 1 or 0, the breadcrumb as True or False.
void AnalyticsManager::Technical(const std::string& stepName, bool firstStart, int timeMs) {
    ReportEvent("technical", {{"step_name", stepName}, {"first_start", Flag(firstStart)}, {"time", timeMs}});
    LogBreadcrumb(
        fmt::format("technical step={} first={} time_ms={}", stepName, firstStart ? "True" : "False", timeMs));
}

// Resolution and density are text, such as 1080x2400, while memory, cores and frequency are
// numbers.
void AnalyticsManager::TechData(int ram, const std::string& gpuName, const std::string& cpuName, int cpuCores,
                                int cpuFreq, const std::string& resolution, const std::string& density) {
    ReportEvent("tech_data", {{"ram", ram},
                              {"gpu_name", gpuName},
                              {"cpu_name", cpuName},
                              {"cpu_cores", cpuCores},
                              {"cpu_freq", cpuFreq},
                              {"resolution", resolution},
                              {"density", density}});
}

// Sends just what it is given and reads no state; the shorter overload below fills in the level
// values.
void AnalyticsManager::ResultWindow(int levelNumber, const std::string& levelName, int levelCount,
                                    const std::string& levelType, const std::string& locationName, int startNum,
                                    const std::string& startType, const std::string& skinId, int startCheckpoint,
                                    bool watchAd, int softReward, bool carUnlock) {
    ReportEvent("result_window", {{"level_number", levelNumber},
                                  {"level_name", levelName},
                                  {"level_count", levelCount},
                                  {"level_type", levelType},
                                  {"location_name", locationName},
                                  {"start_num", startNum},
                                  {"start_type", startType},
                                  {"skin_id", skinId},
                                  {"start_checkpoint", startCheckpoint},
                                  {"watch_ad", Flag(watchAd)},
                                  {"soft_reward", softReward},
                                  {"car_unlock", Flag(carUnlock)}});
}

void AnalyticsManager::ResultWindow(const std::string& result, bool watchAd, int softReward, bool carUnlock) {
    PersistentData& data = Data();
    // After a win the level service is expected to stand on the next level already, so 6 is
    // reported as 5. The lower bound keeps level 1 from becoming 0.
    const int level = std::max(1, result == "win" ? CurrentLevel() - 1 : CurrentLevel());
    // Start number and type come from the copies, because LevelFinishEvent has by then prepared
    // the record for the next attempt.
    ResultWindow(level, fmt::format("level_{}", level), data.TotalGames, LevelType(), CurrentLocationName(),
                 _contStartLevel, _startType, GetSkinId(), _startCheckpoint, watchAd, softReward, carUnlock);
}

void AnalyticsManager::SkinChange(const std::string& skinName) {
    ReportEvent("skin_change", {{"skin_name", skinName}});
    // Uses the same key name as the level events' skin_id parameter, though the event itself calls
    // it skin_name.
    if (_services.crashContext) _services.crashContext->SetKey("skin_id", skinName);
}

void AnalyticsManager::SoftCurrency(const std::string& category, const std::string& itemId, int value) {
    ReportEvent("soft_currency", {{"category", category}, {"item_id", itemId}, {"value", value}});
}

void AnalyticsManager::AppUpdate(const std::string& fromBuild) {
    // Carries only the old version; Initialize calls this before it stores the new one.
    ReportEvent("app_update", {{"from_build", fromBuild}});
}

void AnalyticsManager::ChestUnlock(int keysUsed, const std::string& reward, bool mainReward, int adCnt) {
    ReportEvent("chest_unlock",
                {{"keys_used", keysUsed}, {"reward", reward}, {"main_reward", Flag(mainReward)}, {"ad_cnt", adCnt}});
}

void AnalyticsManager::EventAction(const std::string& eventName, int eventNum, const std::string& action, int position,
                                   int remainTime) {
    ReportEvent("event_action", {{"event_name", eventName},
                                 {"event_num", eventNum},
                                 {"action", action},
                                 {"position", position},
                                 {"remain_time", remainTime}});
}

void AnalyticsManager::UpdateCar(const std::string& ability, int level, float value) {
    ReportEvent("update_car", {{"ability", ability}, {"level", level}, {"value", value}});
}

void AnalyticsManager::FreePass(const std::string& action, int rewardNumber) {
    ReportEvent("free_pass", {{"action", action}, {"reward_number", rewardNumber}});
}

// Shares the event name with FreePass but sends the number as rewardNumber, and a zero as empty
// text: 3 stays the number 3, while 0 becomes an empty string. Both branches are wrapped in
// AnalyticsValue because the conditional needs one common type.
void AnalyticsManager::FreePassEvent(const std::string& action, int rewardNumber) {
    using Velmora::Analytics::AnalyticsValue;
    ReportEvent("free_pass",
                {{"action", action},
                 {"rewardNumber", rewardNumber == 0 ? AnalyticsValue(std::string()) : AnalyticsValue(rewardNumber)}});
}

void AnalyticsManager::TutorialStart(const std::string& name) {
    ReportEvent("tutorial_start", {{"name", name}});
}

// Uses the same name parameter as TutorialStart, so a start and a finish can be matched only if
// both calls pass the same text.
void AnalyticsManager::TutorialFinish(const std::string& name) {
    ReportEvent("tutorial_finish", {{"name", name}});
}

void AnalyticsManager::RateUsEvent(int rateValue) {
    // The rating is passed on as given, with no range check.
    ReportEvent("rate_us", {{"rate_result", rateValue}});
}

}  // namespace Analytics
