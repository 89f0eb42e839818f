#pragma once

#include <memory>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Analytics {
class ICrashlyticsReporter;
}

namespace Game {

/// Where the endless rotation of bonus crossings stands: the one to play next and those not played in this round.
class LoopedTurnLeftLevelsProgress final : public Object {
public:
    /// Index into the looped list; -1 while none is chosen.
    int CurrentLevel = -1;
    std::vector<int> AvailableLevels;

    BOOST_DESCRIBE_CLASS(LoopedTurnLeftLevelsProgress, (Object), (CurrentLevel, AvailableLevels), (), ())
};

/// What the game remembers of the bonus crossings: the last one won, how many were won, the levels driven since.
class ITurnLeftProgressManager {
public:
    virtual ~ITurnLeftProgressManager() = default;

    /// The level before the current one when a bonus crossing was last won; -1 before that.
    virtual int CompletedTurnLeftLevel() const = 0;
    virtual void SetCompletedTurnLeftLevel(int value) = 0;
    virtual int CompletedTurnLeftLevelNum() const = 0;
    virtual void SetCompletedTurnLeftLevelNum(int value) = 0;
    /// Levels won since the last bonus crossing.
    virtual int TemporaryCompletedLevelsCount() const = 0;
    virtual void SetTemporaryCompletedLevelsCount(int value) = 0;
    /// Shared with the record: a change to it is saved by setting it again.
    virtual std::shared_ptr<LoopedTurnLeftLevelsProgress> LoopedProgress() const = 0;
    virtual void SetLoopedProgress(std::shared_ptr<LoopedTurnLeftLevelsProgress> value) = 0;
};

/// Keeps the bonus crossings' progress in one saved record, which replaced four older preference entries.
class TurnLeftProgressManager final : public Object, public ITurnLeftProgressManager, public IInitializableAsync {
public:
    static constexpr const char* SaveKey = "TurnLeftProgress";
    // The older builds' preference entries, read once.
    static constexpr const char* LegacyCompletedLevelKey = "CompletedTurnLeftLevel";
    static constexpr const char* LegacyCompletedNumKey = "CompletedTurnLeftLevelNum";
    static constexpr const char* LegacyTemporaryCountKey = "TemporaryCompletedLevelsCount";
    static constexpr const char* LegacyLoopedProgressKey = "TurnLeftLoopedProgress";

    class PersistentData final : public Object {
    public:
        bool MigratedFromPlayerPrefs = false;
        int CompletedTurnLeftLevel = -1;
        int CompletedTurnLeftLevelNum = 0;
        int TemporaryCompletedLevelsCount = 0;
        std::shared_ptr<LoopedTurnLeftLevelsProgress> LoopedProgress;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (MigratedFromPlayerPrefs, CompletedTurnLeftLevel, CompletedTurnLeftLevelNum,
                              TemporaryCompletedLevelsCount, LoopedProgress),
                             (), ())
    };

    TurnLeftProgressManager();

    void Inject(Injector& inject) override;
    /// Done before it returns.
    Task<> Initialize() override;

    int CompletedTurnLeftLevel() const override { return _data->CompletedTurnLeftLevel; }
    void SetCompletedTurnLeftLevel(int value) override;
    int CompletedTurnLeftLevelNum() const override { return _data->CompletedTurnLeftLevelNum; }
    void SetCompletedTurnLeftLevelNum(int value) override;
    int TemporaryCompletedLevelsCount() const override { return _data->TemporaryCompletedLevelsCount; }
    void SetTemporaryCompletedLevelsCount(int value) override;
    std::shared_ptr<LoopedTurnLeftLevelsProgress> LoopedProgress() const override { return _data->LoopedProgress; }
    void SetLoopedProgress(std::shared_ptr<LoopedTurnLeftLevelsProgress> value) override;

private:
    void ImportPreferences();
    void SetDirty();

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    Analytics::ICrashlyticsReporter* _crashReporter = nullptr;
    /// A default record until start-up reads the saved one.
    std::shared_ptr<PersistentData> _data;
};

}  // namespace Game
