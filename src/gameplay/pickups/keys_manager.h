#pragma once

#include <memory>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}

/// The key schedule: on which level and which road segment the next key lies, how many keys are held, and whether all
/// of them are, which opens the key box after the level.
class IKeysManager {
public:
    virtual ~IKeysManager() = default;

    virtual int RawNumberOfKeys() const = 0;
    /// 3 once all are collected.
    virtual int CollectedKeysCount() const = 0;
    virtual bool AllKeysCollected() const = 0;
    /// The key box clears it when it is opened.
    virtual void SetAllKeysCollected(bool collected) = 0;
    virtual void ResetAndRollNextKeyGrabIndex(int currentLevel) = 0;
    /// One delivered passenger.
    virtual void AdvanceProgressAfterDropoff(int currentLevel) = 0;
    /// The key count before this key: the slot index of the new one.
    virtual int OnKeyCollected(int currentLevel) = 0;
    virtual bool ShouldSpawnKeyOnLevel(int currentLevel, int numberOfSegments, bool playableAdsLevel) = 0;
    /// Asked for each segment in order, only when the level gets a key.
    virtual bool ShouldSpawnKeyOnSegment(int segmentIndex, int numberOfSegments) = 0;
    virtual void SnapshotKeysAtLevelStart() = 0;
    virtual int GetKeysCollectedOnLevel() const = 0;
};

/// Keeps the key schedule in one saved record. A key is due after a rolled number of drop-offs; the roll grows with
/// the keys held and, from level 6 on, with the level.
class KeysManager final : public Object, public IKeysManager, public IInitializableAsync {
public:
    static constexpr const char* SAVE_KEY = "KeysManager";
    /// Keys in the box: the third one empties the row and opens the box.
    static constexpr int KeysForBox = 3;

    class PersistentData final : public Object {
    public:
        bool MigratedFromPlayerPrefs = false;
        /// 0..2: the third key wraps it to 0 and sets `AllKeyCollected`.
        int NumberOfKey = 0;
        /// The drop-off count at which the next key is due.
        int NextKeyGrabIndex = 0;
        /// Drop-offs counted since the last roll.
        int CurrentKeyGrabIndex = 0;
        bool KeyGrabbed = false;
        bool AllKeyCollected = false;
        int LastkeyGrabLevel = 0;
        int KeysAtLevelStart = 0;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (MigratedFromPlayerPrefs, NumberOfKey, NextKeyGrabIndex, CurrentKeyGrabIndex, KeyGrabbed,
                              AllKeyCollected, LastkeyGrabLevel, KeysAtLevelStart),
                             (), ())
    };

    KeysManager();

    void Inject(Injector& inject) override;
    /// Done before it returns.
    Task<> Initialize() override;

    int RawNumberOfKeys() const override { return _data->NumberOfKey; }
    int CollectedKeysCount() const override;
    bool AllKeysCollected() const override { return _data->AllKeyCollected; }
    void SetAllKeysCollected(bool collected) override;
    void ResetAndRollNextKeyGrabIndex(int currentLevel) override;
    void AdvanceProgressAfterDropoff(int currentLevel) override;
    int OnKeyCollected(int currentLevel) override;
    bool ShouldSpawnKeyOnLevel(int currentLevel, int numberOfSegments, bool playableAdsLevel) override;
    bool ShouldSpawnKeyOnSegment(int segmentIndex, int numberOfSegments) override;
    void SnapshotKeysAtLevelStart() override;
    int GetKeysCollectedOnLevel() const override;

    const PersistentData& Data() const { return *_data; }

private:
    void Migrate();
    void SetDirty();

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    /// A default record until start-up reads the saved one.
    std::shared_ptr<PersistentData> _data;
};
