#pragma once

#include <optional>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}

/// The bills (the coins on the road) that the player has picked up: over the whole game, and on each level, so that a
/// replayed level keeps its collected coins hidden.
class IBillsCollectedManager {
public:
    virtual ~IBillsCollectedManager() = default;

    /// 0 before start-up.
    virtual int LifetimeTotal() const = 0;
    /// 0 for a level of 0 or below, before start-up, or when nothing was collected there.
    virtual int GetCollectedCountForLevel(int levelNumber) const = 0;
    /// The new lifetime total, after each `Add`.
    virtual Event<int>& OnTotalChanged() = 0;
    /// Ignored unless both are above 0, and before start-up.
    virtual void Add(int count, int levelNumber) = 0;
};

struct LevelBillsEntry {
    int Level = 0;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBillsEntry, (), (Level, Count))

/// Keeps the bill counts in the save under "BillsCollected/LifetimeTotal"; the counts only grow.
class BillsCollectedManager final : public Object, public IBillsCollectedManager, public IInitializableAsync {
public:
    static constexpr const char* SaveKey = "BillsCollected/LifetimeTotal";
    /// The old builds kept one preference entry a level: "CollectedCoinsAmount_Level-7".
    static constexpr const char* CollectedCoinsAmountKey = "CollectedCoinsAmount";
    static constexpr const char* LevelSuffix = "_Level-";
    static constexpr int LegacyLevelCount = 5000;

    class PersistentData : public Object {
    public:
        bool MigratedFromPerLevelPrefs = false;
        bool MigratedBillsPerLevelFromPlayerPrefs = false;
        int LifetimeTotal = 0;
        /// In the order the levels were first collected on; made at start-up when missing.
        std::optional<std::vector<LevelBillsEntry>> BillsPerLevel;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (MigratedFromPerLevelPrefs, MigratedBillsPerLevelFromPlayerPrefs, LifetimeTotal,
                              BillsPerLevel),
                             (), ())
    };

    void Inject(Injector& inject) override;
    /// Done before it returns.
    Task<> Initialize() override;

    int LifetimeTotal() const override;
    int GetCollectedCountForLevel(int levelNumber) const override;
    Event<int>& OnTotalChanged() override { return _onTotalChanged; }
    void Add(int count, int levelNumber) override;

private:
    void MigrateLifetimeTotal();
    void MigrateBillsPerLevel();
    LevelBillsEntry* EntryOf(int levelNumber) const;

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    std::shared_ptr<PersistentData> _data;
    Event<int> _onTotalChanged;
};
