#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

class RateUsConfig;
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::SaveProgress {
class IProgressManager;
}

/// Decides when the game asks for a store rating: its own window after a level, or the platform's review prompt.
class IRateUsManager {
public:
    virtual ~IRateUsManager() = default;

    /// Called when the player leaves a result screen to play on.
    virtual void RegisterGamePlayed() = 0;
    /// `sessionLength`: levels completed in this run. True when the window may show now, which counts as a show; when
    /// false, the window goes straight on to what was to follow it.
    virtual bool TryBeginWindowShow(int sessionLength) = 0;
    /// The rating that sends the player on to the store's page.
    virtual int GetRateThresholdForStoreRedirect() const = 0;
    /// The player submitted `rateValue` stars: the window never shows again.
    virtual void MarkRated(int rateValue) = 0;
    virtual void MarkStoreRedirected() = 0;
};

/// Counts the games played and the window's shows, under "RateUs". Every few games it raises the run's review flag,
/// which the level's screens turn into the platform's review prompt; the window shows only after enough levels in
/// this run, a limited number of times, at most once in the configured days, and never once the player has rated.
class RateUsManager final : public Object, public IRateUsManager, public IInitializableAsync {
public:
    static constexpr std::string_view SAVE_KEY = "RateUs";
    // What the earlier builds kept in the preferences, read once.
    static constexpr std::string_view PlayerPrefs_GamesPlayed = "GamesPlayed";
    static constexpr std::string_view PlayerPrefs_GameRated = "GameRated";
    static constexpr std::string_view PlayerPrefs_ShowsCount = "ShowsCount";
    static constexpr std::string_view PlayerPrefs_LastShowDateTime = "LastShowDateTime";
    static constexpr std::string_view PlayerPrefs_Rated = "Rated";

    class PersistentData final : public Object {
    public:
        bool MigratedFromPlayerPrefs = false;
        int GamesPlayed = 0;
        bool IsRated = false;
        int LastRateValue = 0;
        bool StoreRedirected = false;
        int ShowsCount = 0;
        /// The last show in universal time, round-trip form; empty before the first.
        std::string LastShowDateTimeUtcIso;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (MigratedFromPlayerPrefs, GamesPlayed, IsRated, LastRateValue, StoreRedirected, ShowsCount,
                              LastShowDateTimeUtcIso),
                             (), ())
    };

    void Inject(Injector& inject) override;
    /// Takes the record, and on its first run imports what the preferences held.
    Task<> Initialize() override;

    void RegisterGamePlayed() override;
    bool TryBeginWindowShow(int sessionLength) override;
    int GetRateThresholdForStoreRedirect() const override;
    void MarkRated(int rateValue) override;
    void MarkStoreRedirected() override;

    bool IsNativeReviewEnabled() const;
    int GetNativeEarlyMaxGamesExclusive() const;
    int GetNativeEarlyModulo() const;
    int GetNativeRegularModulo() const;
    bool IsWindowEnabled() const;
    int GetWindowMaximumShowsCount() const;
    int GetWindowMinimalSessionLength() const;
    int GetWindowMinDaysBetweenShows() const;
    /// False when no show is recorded or its time cannot be read.
    bool WasShownTooRecently() const;
    void MigrateFromPlayerPrefs();

private:
    const RateUsConfig& Config() const;
    void SetDirty();

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    std::shared_ptr<PersistentData> _data;
    const RateUsConfig* _config = nullptr;
};
