#pragma once

#include <memory>

#include "common/events/disposable_action.h"
#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "gameplay/level/level_progress_interfaces.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}

/// Keeps the level number and its check point in one saved record, which replaced two older preference entries.
class LevelProgressManager final : public Object, public ILevelProgressManager, public IInitializableAsync {
public:
    static constexpr const char* SAVE_KEY = "LevelProgressManager";
    /// The older builds' preference entries, read once.
    static constexpr const char* LegacyLevelKey = "CurrentLevel";
    static constexpr const char* LegacyCheckpointKeyFormat = "CheckPoint-Level-{}";

    class PersistentData final : public Object {
    public:
        bool MigratedFromPlayerPrefs = false;
        int CurrentLevel = 1;
        int Checkpoint = 0;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (MigratedFromPlayerPrefs, CurrentLevel, Checkpoint), (), ())
    };

    LevelProgressManager();

    void Inject(Injector& inject) override;
    /// Done before it returns.
    Task<> Initialize() override;

    Velmora::DisposableActions::DisposableAction<int>& OnCurrentLevelChanged() override {
        return _onCurrentLevelChanged;
    }
    int CurrentLevel() const override { return _data->CurrentLevel; }
    void SetCurrentLevel(int value) override;
    int GetCheckpoint(int levelNumber, bool isTurnLeft) const override;
    void SetCheckpoint(int levelNumber, bool isTurnLeft, int checkpoint) override;

private:
    void MigrateLevel();
    void MigrateCheckpoint();
    void SetDirty();

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    /// A default record until start-up reads the saved one.
    std::shared_ptr<PersistentData> _data;
    Velmora::DisposableActions::DisposableAction<int> _onCurrentLevelChanged;
};
