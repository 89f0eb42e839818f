#pragma once

#include <memory>

#include "engine/inject/container.h"
#include "features/achievements/gameplay_session_manager.h"
#include "features/rateus/rate_us_manager.h"
#include "gameplay/pickups/keys_manager.h"
#include "support/memory_progress_manager.h"
#include "support/quiet_ads.h"
#include "support/quiet_analytics.h"

namespace level_test {

/// A rate-us window that never falls due.
struct NoRateUs final : Object, IRateUsManager {
    void RegisterGamePlayed() override {}
    bool TryBeginWindowShow(int) override { return false; }
    int GetRateThresholdForStoreRedirect() const override { return 5; }
    void MarkRated(int) override {}
    void MarkStoreRedirected() override {}
};

/// A key schedule that never places a key.
struct NoKeys final : Object, IKeysManager {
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

/// Binds the ads, analytics, save, keys (unless a test brings its own), session and rate-us services the level's
/// screens read.
inline void BindScreenServices(Container& services, bool keys = true) {
    services.BindInstance(std::make_shared<QuietAds>());
    services.BindInstance(std::make_shared<QuietAnalytics>());
    services.BindInstance(std::make_shared<MemoryProgressManager>());
    if (keys) services.BindInstance(std::make_shared<NoKeys>());
    services.BindInstance(std::make_shared<GameplaySessionManager>());
    services.BindInstance(std::make_shared<NoRateUs>());
}

}  // namespace level_test
