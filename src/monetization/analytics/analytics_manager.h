#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/describe.h"
#include "monetization/analytics/base_analytics_manager.h"
#include "monetization/analytics/game_analytics_interfaces.h"

struct SystemInfo;

namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Analytics {

class CrashlyticsContextUpdater;
class ICarAnalyticsSource;
class ILevelAnalyticsSource;
class ISkinAnalyticsSource;

/// The game analytics' saved counters, under "AnalyticsManager".
class PersistentData : public Object {
public:
    /// Level starts ever counted.
    int TotalGames = 0;
    /// Level starts since the last win.
    int ContStartLevel = 0;
    /// How the next level starts: "new", "restart" or "continue".
    std::string StartType = "new";
    /// Kept for older saves; nothing reads it.
    int KeysAtLevelStart = 0;
    bool IsTechDataSent = false;
    bool IsFirstTechnicalFunnel = true;
    /// The version seen at the last start-up.
    std::string LastBuildVersion;

    BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                         (TotalGames, ContStartLevel, StartType, KeysAtLevelStart, IsTechDataSent,
                          IsFirstTechnicalFunnel, LastBuildVersion),
                         (), ())
};

/// The game's analytics: turns what happens in the game into events, keeps the counters that several events share
/// (games played, starts since the last win, how the next level starts), and mirrors the game state into the crash
/// reports' context. At start-up it notes an update, the device's hardware once per installation, and the
/// "app_start" step.
class AnalyticsManager final : public Velmora::Analytics::BaseAnalyticsManager,
                               public IGameAnalytics,
                               public IRateUsAnalytics {
public:
    static constexpr const char* SAVE_KEY = "AnalyticsManager";

    AnalyticsManager();
    ~AnalyticsManager() override;

    void Inject(Injector& inject) override;
    struct Services {
        Velmora::SaveProgress::IProgressManager* progress = nullptr;
        ILevelAnalyticsSource* level = nullptr;
        ICarAnalyticsSource* car = nullptr;
        ISkinAnalyticsSource* skins = nullptr;
        CrashlyticsContextUpdater* crashContext = nullptr;
    };
    void SetServices(const Services& services);
    /// Where the hardware figures come from; the device by default.
    void SetSystemInfoReader(std::function<SystemInfo()> reader);

    Task<> Initialize() override;

    void SkinUnlock(const std::string& id, const std::string& unlockType, int cost) override;
    void LevelStartEvent(int levelNum) override;
    void LevelFinishEvent(int levelNumber, const std::string& result) override;
    void ContinueLevelPressed() override { _isContinueLevelPressed = true; }
    void ChangeAbGroup(const std::string& saveAbGroup, const std::string& action) override;
    void Settings(const std::string& action) override;
    void OpenWindow(const std::string& windowId) override;
    void PopUp(const std::string& popUpId, const std::string& showReason, const std::string& result) override;
    void Technical(const std::string& stepName, bool firstStart, int timeMs) override;
    void TechData(int ram, const std::string& gpuName, const std::string& cpuName, int cpuCores, int cpuFreq,
                  const std::string& resolution, const std::string& density) override;
    void ResultWindow(int levelNumber, const std::string& levelName, int levelCount, const std::string& levelType,
                      const std::string& locationName, int startNum, const std::string& startType,
                      const std::string& skinId, int startCheckpoint, bool watchAd, int softReward,
                      bool carUnlock) override;
    void ResultWindow(const std::string& result, bool watchAd, int softReward, bool carUnlock) override;
    void SkinChange(const std::string& skinName) override;
    void SoftCurrency(const std::string& category, const std::string& itemId, int value) override;
    void AppUpdate(const std::string& fromBuild) override;
    void ChestUnlock(int keysUsed, const std::string& reward, bool mainReward, int adCnt) override;
    void EventAction(const std::string& eventName, int eventNum, const std::string& action, int position,
                     int remainTime) override;
    void UpdateCar(const std::string& ability, int level, float value) override;
    void FreePass(const std::string& action, int rewardNumber) override;
    void TutorialStart(const std::string& name) override;
    void TutorialFinish(const std::string& name) override;
    void RateUsEvent(int rateValue) override;

    /// The free pass's own form: "rewardNumber" is the number, or the empty text for 0.
    void FreePassEvent(const std::string& action, int rewardNumber);

    /// "cashchar_3" for the group "CashChar" and id 3; the empty text when no skin is selected.
    std::string GetSkinId() const;
    /// "new_york_city" ... "italy"; "unknown" without a level builder or for a city out of range.
    static std::string LocationName(int location);

private:
    PersistentData& Data();
    void MarkDirty();
    bool IsTurnLeft() const;
    int CurrentLevel() const;
    int GetCheckpoint(int levelNumber, bool isTurnLeft) const;
    /// What level_start and level_finish both report first, in this order.
    Velmora::Analytics::AnalyticsParameters LevelParameters(int level);
    std::string LevelType() const;
    std::string CurrentLocationName() const;
    void SyncGameState();
    void LogBreadcrumb(const std::string& message);

    Services _services;
    std::function<SystemInfo()> _systemInfo;
    std::shared_ptr<PersistentData> _data;
    float _levelStartTime = 0;
    bool _isContinueLevelPressed = false;
    std::string _startType = "new";
    int _contStartLevel = 0;
    int _startCheckpoint = 0;
    float _sessionStartTime = 0;
};

}  // namespace Analytics
