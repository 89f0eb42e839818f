/*
 * Holds one race: its dates, levels and racers, and the rules for ranking them and judging whether
 * it is over. A race comes about either through StartRace, which sets the data, creates the racers
 * and saves, or through LoadRace, which restores the data from the manager and creates the racers
 * anew. Racers point back to the race with a plain pointer, so the race detaches them before it
 * replaces them or goes away. Dates are kept as round-trip text and parsed when needed.
 */
#include "features/race/race.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "features/race/race_manager.h"
#include "features/race/race_player.h"

namespace {

bool ReadDate(const std::string& text, DateTime& result) {
    return !text.empty() && DateTime::TryParse(text, result);
}

}  // namespace

Race::Race(RaceManager* manager) : raceManager(manager) {}

Race::~Race() {
    Detach();
}

// Racers are shared with the screens that show them and can outlive the race. Clearing their
// pointer lets those screens see that the race is gone instead of reading a destroyed object.
void Race::Detach() {
    for (auto& player : racePlayers)
        if (player) player->race = nullptr;
}

void Race::ReportNotStarted(TimeSpan elapsed, DateTime now) {
    // Sets the flag and reads its old value in one step, so each race object logs this once
    // however often it is asked.
    if (std::exchange(_notStartedReported, true)) return;
    if (elapsed.TotalSeconds() < 0)
        Log::Warning("Race didn't start. It begins at {}, {:.0f} minutes after the clock's {}: the clock was set back.",
                     startDate, -elapsed.TotalMinutes(), now.ToRoundTripString());
    else
        Log::Info("Race didn't start.");
}

// The order matters: pattern generation reads the dates, the speeds need the racers to exist, and
// saving comes last, when the running flag is set too.
void Race::StartRace(DateTime start, DateTime target, int level, int amount) {
    SetInitialRaceData(start, target, level, amount);
    GeneratePlayersControl();
    SetFakePlayersBasedOnVariant();
    isRunning = true;
    SaveRace();
}

void Race::SetInitialRaceData(DateTime start, DateTime target, int level, int amount) {
    startDate = start.ToRoundTripString();
    targetDate = target.ToRoundTripString();
    startLevel = level;
    amountOfLevelsToComplete = amount;
    // Starting at level 10 with 15 levels to complete gives a target of 25.
    targetLevel = level + amount;
}

void Race::GeneratePlayersControl() {
    // Must come before the list is cleared, as racers still held elsewhere would otherwise keep
    // pointing at this race.
    Detach();
    racePlayers.clear();
    // The real player goes first: the race bar takes entry 0 as the player, and Ranked settles
    // ties in list order.
    racePlayers.push_back(std::make_shared<RealRacePlayer>(this));
    for (const char* name : OpponentNames) racePlayers.push_back(std::make_shared<FakeRacePlayer>(name, this));
}

void Race::SetFakePlayersBasedOnVariant() {
    constexpr float Speeds[] = {1.0f, 0.9f, 0.75f, 0.4f};
    int index = 0;
    // The index moves on only for opponents, so the real player takes no speed: the first opponent
    // gets 1.0 and the fourth 0.4.
    for (auto& player : racePlayers)
        if (auto* fake = dynamic_cast<FakeRacePlayer*>(player.get()); fake && index < 4)
            fake->percentWhenRaceEnd = Speeds[index++];
}

void Race::SaveRace() {
    raceManager->SaveDataRace();
    for (auto& player : racePlayers)
        if (auto* fake = dynamic_cast<FakeRacePlayer*>(player.get())) SaveFakePlayerPattern(*fake);
}

void Race::LoadRace() {
    const RaceManager::PersistentData& data = raceManager->Data();
    startLevel = data.RaceStartLevel;
    startDate = data.RaceStartDate;
    targetDate = data.RaceTargetDate;
    endDate = data.RaceEndDate;
    levelWhenRaceEnded = data.RaceLevelWhenRaceEnded;
    targetLevel = data.RaceTargetLevel;
    isRunning = data.RaceIsRunning;
    // No start date means no race was stored; the plain fields are loaded but no racers are made.
    if (startDate.empty()) return;
    GeneratePlayersControl();
    // A restored race's opponents run at other speeds than a new race's.
    constexpr float Speeds[] = {0.95f, 0.9f, 1.5f, 0.5f};
    int index = 0;
    for (auto& player : racePlayers)
        if (auto* fake = dynamic_cast<FakeRacePlayer*>(player.get()); fake && index < 4)
            fake->percentWhenRaceEnd = Speeds[index++];
}

void Race::RaceEndDate(int currentLevel, const std::string& endDateValue) {
    // The first end stands: later calls change neither the end date nor the level and don't save.
    if (!endDate.empty()) return;
    endDate = endDateValue.empty() ? raceManager->Now().ToRoundTripString() : endDateValue;
    levelWhenRaceEnded = currentLevel;
    SaveRace();
}

// Builds the minutes an opponent spends on each level. The race's length is scaled by a random
// factor and split by weights running from startWeight to endWeight. If either date can't be read
// the length is 0, and so is every entry.
std::vector<float> Race::GeneratePatterns(float startWeight, float endWeight, bool forceFastPlayer) {
    DateTime start, target;
    double total = 0;
    if (ReadDate(startDate, start) && ReadDate(targetDate, target)) total = (target - start).TotalMinutes();
    const int n = raceManager->amountOfLevelsToComplete;
    RandomGenerator& random = Random();

    // A smaller factor means a faster opponent: about 0.8 finishes inside the race's time, while a
    // factor well above 1 needs longer than the race lasts. A forced fast player keeps this first
    // range.
    float low = 0.8f, high = 0.85f;
    if (!forceFastPlayer) {
        const int r = random.Range(0, 100);
        if (r <= 9)
            low = 0.9f, high = 1.0f;
        else if (r <= 49)
            low = 1.0f, high = 1.5f;
        else
            low = 1.3f, high = 3.0f;
    }
    const float factor = random.Range(low, high);

    std::vector<float> pattern;
    if (n >= 1) {
        // One level's share: a single level stands for the whole span.
        const auto along = [n](int i) { return n > 1 ? float(i) / float(n - 1) : 0.f; };
        float sum = 0;
        // Sums the weights without noise to normalise the shares. With three levels, weights 1 to
        // 2, 90 minutes, factor 1 and no noise, the weights 1, 1.5 and 2 sum to 4.5 and give 20,
        // 30 and 40 minutes.
        for (int i = 0; i < n; i++) sum += startWeight + (endWeight - startWeight) * std::clamp(along(i), 0.f, 1.f);
        pattern.reserve(n);
        for (int i = 0; i < n; i++) {
            // The noise shifts the position between the weights and not the time itself, so an
            // entry stays within the weights' range. The entries' total can therefore differ a
            // little from the scaled length.
            const float noise = random.Range(-0.1f, 0.1f);
            const float t = std::clamp(along(i) + noise, 0.f, 1.f);
            pattern.push_back(factor * float(total) * ((endWeight - startWeight) * t + startWeight) / sum);
        }
    }
    if (random.Range(0, 2) == 0 && !forceFastPlayer) {
        std::vector<std::pair<float, float>> keyed;
        keyed.reserve(pattern.size());
        // Shuffles by giving each entry a random key and sorting on the keys alone; the times and
        // their total stay the same, only their order changes.
        for (float entry : pattern) keyed.emplace_back(random.Value(), entry);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); i++) pattern[i] = keyed[i].second;
    }
    return pattern;
}

void Race::SaveFakePlayerPattern(const FakeRacePlayer& player) {
    // Records are found by name, so a new race's opponents overwrite the earlier ones of the same
    // name. The record is changed in place, hence the explicit dirty mark afterwards.
    RaceManager::FakePlayerPersistentData& record = raceManager->GetOrCreateFakePlayer(player.name);
    record.PlayerProgressPattern = player.playerProgressPattern;
    record.PercentWhenRaceEnd = player.percentWhenRaceEnd;
    raceManager->MarkRaceDataDirty();
}

TimeSpan Race::GetTimeLeft() const {
    DateTime target;
    // A missing or unreadable target gives a zero span, which Status reads as no time left.
    if (!ReadDate(targetDate, target)) return {};
    return target - raceManager->Now();
}

RaceStatus Race::Status() const {
    RaceStatus status;
    status.timeLeft = GetTimeLeft();
    status.startDate = startDate;
    status.targetDate = targetDate;
    status.endDate = endDate;
    status.isRaceStarted = IsRaceStarted();
    status.isTimeLeft = status.timeLeft.TotalSeconds() > 0;
    // A started race ends when its time runs out or an end date is set. One not started counts as
    // ended only by its end date, so its zero time left doesn't end it.
    status.isRaceEnded =
        status.isRaceStarted ? status.timeLeft.TotalSeconds() <= 0 || !endDate.empty() : !endDate.empty();
    return status;
}

std::vector<std::shared_ptr<RacePlayer>> Race::Ranked() const {
    std::vector<std::pair<int, std::shared_ptr<RacePlayer>>> scored;
    for (const auto& player : racePlayers)
        if (player) scored.emplace_back(player->GetProgress(), player);
    // Racers with equal progress keep their list order, and since the real player is created
    // first, the player wins a tie.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::shared_ptr<RacePlayer>> ranked;
    for (auto& [progress, player] : scored) ranked.push_back(player);
    return ranked;
}

std::vector<float> Race::AdjustTimes(std::vector<float> levelTimes, float totalMinutesOfRace, float minimumLevelTime) {
    const float sum = std::accumulate(levelTimes.begin(), levelTimes.end(), 0.f);
    // Times are only ever shrunk: a race at least as long as their sum returns them unchanged. The
    // check on the sum also keeps the division below from dividing by zero.
    if (totalMinutesOfRace >= sum || sum <= 0) return levelTimes;
    // Times of 10, 20 and 30 squeezed into 30 minutes become 5, 10 and 15. A minimum of 6 lifts
    // the first to 6, so the total can then exceed the race's length.
    for (float& entry : levelTimes) entry = std::max(minimumLevelTime, entry * totalMinutesOfRace / sum);
    return levelTimes;
}

DateTime Race::LerpDates(DateTime start, DateTime end, float t) {
    // On the dates' day counts from the end of 1899 in single precision, as the office date form counts them.
    const std::int64_t epoch = DateTime(1899, 12, 30).Ticks();
    const float from = float(double(start.Ticks() - epoch) / TimeSpan::TicksPerDay);
    const float to = float(double(end.Ticks() - epoch) / TimeSpan::TicksPerDay);
    // Present-day day counts lie above 32768, where a float steps by 1/256 of a day, so the result
    // moves in steps of about 5.6 minutes. Values of t outside 0 to 1 give the nearer end.
    const float day = from + (to - from) * std::clamp(t, 0.f, 1.f);
    return DateTime(epoch + std::int64_t(double(day) * TimeSpan::TicksPerDay), start.Kind());
}
