#pragma once

#include <string>

namespace Analytics {

/// The game's own analytics events: screens and services call it when something worth counting happens.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void SkinUnlock(const std::string& id, const std::string& unlockType, int cost) = 0;
    /// The level comes from level progress; the argument is not read.
    virtual void LevelStartEvent(int levelNum) = 0;
    /// `result` is "win", "loose" or "game_closed".
    virtual void LevelFinishEvent(int levelNumber, const std::string& result) = 0;
    /// Reported as "continue" of the next "level_finish".
    virtual void ContinueLevelPressed() = 0;
    virtual void ChangeAbGroup(const std::string& saveAbGroup, const std::string& action) = 0;
    virtual void Settings(const std::string& action) = 0;
    virtual void OpenWindow(const std::string& windowId) = 0;
    virtual void PopUp(const std::string& popUpId, const std::string& showReason, const std::string& result) = 0;
    virtual void Technical(const std::string& stepName, bool firstStart, int timeMs) = 0;
    virtual void TechData(int ram, const std::string& gpuName, const std::string& cpuName, int cpuCores, int cpuFreq,
                          const std::string& resolution, const std::string& density) = 0;
    virtual void ResultWindow(int levelNumber, const std::string& levelName, int levelCount,
                              const std::string& levelType, const std::string& locationName, int startNum,
                              const std::string& startType, const std::string& skinId, int startCheckpoint,
                              bool watchAd, int softReward, bool carUnlock) = 0;
    /// The long form filled from the level that has just ended; `result` ("win" or "lose") picks the level number.
    virtual void ResultWindow(const std::string& result, bool watchAd, int softReward, bool carUnlock) = 0;
    virtual void SkinChange(const std::string& skinName) = 0;
    virtual void SoftCurrency(const std::string& category, const std::string& itemId, int value) = 0;
    virtual void AppUpdate(const std::string& fromBuild) = 0;
    virtual void ChestUnlock(int keysUsed, const std::string& reward, bool mainReward, int adCnt) = 0;
    virtual void EventAction(const std::string& eventName, int eventNum, const std::string& action, int position,
                             int remainTime) = 0;
    virtual void UpdateCar(const std::string& ability, int level, float value) = 0;
    virtual void FreePass(const std::string& action, int rewardNumber) = 0;
    virtual void TutorialStart(const std::string& name) = 0;
    virtual void TutorialFinish(const std::string& name) = 0;
};

/// The rate-us window's and the review prompt's one event.
class IRateUsAnalytics {
public:
    virtual ~IRateUsAnalytics() = default;
    virtual void RateUsEvent(int rateValue) = 0;
};

}  // namespace Analytics
