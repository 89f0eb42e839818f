#pragma once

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
