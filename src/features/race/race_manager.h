#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/disposable_action.h"
#include "common/factory/singleton.h"
#include "engine/core/date_time.h"
#include "engine/reflect/describe.h"
#include "features/race/prize.h"
#include "features/race/race_status.h"

class ICharacterSkinsManager;
class ILevelProgressManager;
class Race;
class RaceCanvas;
namespace Analytics {
class IGameAnalytics;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::Time {
class ITimeManager;
}

/// The race event: a timed race over the next levels against four simulated opponents, offered from level 4 on.
/// It owns the current race, its rules and its saved record "RaceManager", and is kept across scene loads. Dates come
/// from the game clock, in local time. The record is loaded at the first frame, or at once when the race canvas
/// links with the manager first.
class RaceManager final : public Singleton<RaceManager> {
public:
    static constexpr const char* SAVE_KEY = "RaceManager";

    class FakePlayerPersistentData final : public Object {
    public:
        std::string Name;
        /// Written, never read back: a restored race draws new patterns.
        std::vector<float> PlayerProgressPattern;
        float PercentWhenRaceEnd = 0;

        BOOST_DESCRIBE_CLASS(FakePlayerPersistentData, (Object), (Name, PlayerProgressPattern, PercentWhenRaceEnd), (),
                             ())
    };

    class PersistentData final : public Object {
    public:
        bool MigratedFromPlayerPrefs = false;
        int EventNumber = 0;
        int PromptDeclinedOnLevel = 0;
        int RaceStartLevel = 0;
        int RaceTargetLevel = 0;
        int RaceLevelWhenRaceEnded = 0;
        std::string RaceStartDate;
        std::string RaceTargetDate;
        std::string RaceEndDate;
        bool RaceIsRunning = false;
        std::vector<std::shared_ptr<FakePlayerPersistentData>> FakePlayers;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (MigratedFromPlayerPrefs, EventNumber, PromptDeclinedOnLevel, RaceStartLevel,
                              RaceTargetLevel, RaceLevelWhenRaceEnded, RaceStartDate, RaceTargetDate, RaceEndDate,
                              RaceIsRunning, FakePlayers),
                             (), ())
    };

    using RaceEvents = Velmora::DisposableActions::DisposableAction<>;

    RaceManager();
    ~RaceManager() override;

    // Set by the scene.
    float raceSeconds = 0, raceMinutes = 0, raceHours = 0;
    /// At least 2; the target level is the start level plus this.
    int amountOfLevelsToComplete = 35;
    /// Only the first set is used.
    std::vector<VariantPrize> variantPrizes;
    /// The opponents whose saved records the legacy import makes and the reset clears.
    std::vector<FakeRacePlayerDetails> lstFakeRacePlayerDetails;

    std::unique_ptr<Race> race;
    int promptDeclinedOnLevel = -1;
    /// Not saved, as the three below.
    int lastPromptedLevel = -1;
    int raceEndedOnLevel = -1;
    int raceRewardedOnlevel = -1;
    bool _isInitialized = false;
    /// A race was accepted.
    RaceEvents onAccept;
    /// The time ran out.
    RaceEvents onEnd;

    void Inject(Injector& inject) override;
    void OnStart() override;
    /// The deadline check.
    void OnFrame() override;

    int RaceStartLevel() const;
    int RaceTargetLevel() const;
    int RaceLevelWhenRaceEnded() const;
    std::string RaceStartDate() const;
    std::string RaceTargetDate() const;
    std::string RaceEndDate() const;
    /// From acceptance until the results have cleared the race.
    bool RaceIsRunning() const;
    int EventNumber() const { return _eventNumber; }
    /// A race event exists and runs; asked without making the manager, for the analytics and crash reports.
    static bool RunningRace();

    RaceStatus GetRaceStatus();
    /// 1 to 5; 0 without a race or racers.
    int GetRealPlayerPlace();
    /// None when no prize set is given.
    const VariantPrize* GetVariantPrize() const;
    /// The prize the race would be run for now.
    const Prize* AvailablePrize() const;
    void AcceptRace();
    void DenyRace();
    void StartRace();
    /// Ends the race once the player has reached its target level.
    void HandlePlayerRaceComplete();
    void AfterLinkWithCanvas(RaceCanvas* canvas);
    void EndRaceByFakePlayer(DateTime moment);
    /// Clears the race after its results, and remembers the level so that no offer follows on it.
    void DestroyRace();
    void ResetRaceData();
    void DeleteRaceModePlayerPrefs();
    FakePlayerPersistentData& GetOrCreateFakePlayer(const std::string& name);
    void SaveDataRace();
    void MarkRaceDataDirty();
    /// Moves a running race by whole minutes: negative values bring its end nearer, as if that much more time had
    /// passed.
    void ProgressInTime(double valueInMinutes);
    int CurrentLevel() const;
    ::Analytics::IGameAnalytics* Analytics() const { return _analytics; }
    /// Local time from the game clock.
    DateTime Now() const;
    /// The offer rule at a level start.
    bool CanOfferRace(int currentLevel, const RaceStatus& status, int startingLevel, int triggerEveryLevel) const;
    /// The results rule at a level start.
    bool ShouldShowResults(int currentLevel, const RaceStatus& status) const;
    /// The leaderboard rule after a completed level.
    bool ShouldShowLeaderboard(int currentLevel, const RaceStatus& status) const;
    PersistentData& Data();

private:
    void EnsureLoaded();
    void MigrateFromPlayerPrefs();
    DateTime Deadline(DateTime from) const;
    int LevelBeingPlayed() const;
    int RemainingMinutes();
    void SetDirty();
    void ClearOpponentRecords();

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    ILevelProgressManager* _levelProgressManager = nullptr;
    ICharacterSkinsManager* _characterSkinsManager = nullptr;
    Velmora::Time::ITimeManager* _timeManager = nullptr;
    ::Analytics::IGameAnalytics* _analytics = nullptr;
    std::shared_ptr<PersistentData> _data;
    int _eventNumber = 0;
};
