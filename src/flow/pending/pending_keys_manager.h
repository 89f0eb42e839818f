#pragma once

#include "engine/core/object.h"
#include "gameplay/pickups/keys_manager.h"

/// Stands in while the game has no keys: no level ever gets one, so the key box never opens.
class PendingKeysManager final : public Object, public IKeysManager {
public:
    int RawNumberOfKeys() const override { return 0; }
    int CollectedKeysCount() const override { return 0; }
    bool AllKeysCollected() const override { return false; }
    void SetAllKeysCollected(bool) override {}
    void ResetAndRollNextKeyGrabIndex(int) override {}
    void AdvanceProgressAfterDropoff(int) override {}
    int OnKeyCollected(int) override { return 0; }
    bool ShouldSpawnKeyOnLevel(int, int, bool) override { return false; }
    bool ShouldSpawnKeyOnSegment(int, int) override { return false; }
    void SnapshotKeysAtLevelStart() override {}
    int GetKeysCollectedOnLevel() const override { return 0; }
};
