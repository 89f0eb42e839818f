#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "monetization/analytics/skin_analytics_source.h"

namespace Velmora::SaveProgress {
class IProgressManager;
}

/// The player's car skins: which are owned, which one is driven, and how far the next percentage car is. A skin is a
/// car group and an id within it; the car models themselves belong to the content, indexed the same way.
class ICharacterSkinsManager {
public:
    virtual ~ICharacterSkinsManager() = default;

    /// (group, id) of each skin that becomes owned; raised inside `Unlock`.
    virtual Event<const std::string&, int>& OnUnlocked() = 0;
    virtual bool IsUnlocked(const std::string& group, int id) const = 0;
    virtual void Unlock(const std::string& group, int id) = 0;
    /// Always a car the game has: a stored selection it does not know reads as the starter car.
    virtual std::pair<std::string, int> GetSelected() const = 0;
    /// Does not unlock; a skin the game does not know is refused.
    virtual void SetSelected(const std::string& group, int id) = 0;
    /// 0 to 1.
    virtual float GetUnlockCarProgress() const = 0;
    /// Clamped to 0..1.
    virtual void SetUnlockCarProgress(float value) = 0;
    /// `totalCount` is the length of the group's model list.
    virtual int GetLockedCount(const std::string& group, int totalCount) const = 0;
    /// 0 when none is locked, so ask `GetLockedCount` first.
    virtual int GetRandomLockedId(const std::string& group, int totalCount) const = 0;
    /// Over the cash, chest, percentage and race cars; the VIP cars do not count.
    virtual bool AreAllCarsUnlocked() const = 0;
    virtual bool HasAnyNonStarterCarUnlocked() const = 0;
    virtual bool IsStarterCar(const std::string& group, int id) const = 0;
    virtual void UnlockAllCars() = 0;
};

/// Keeps the skin collection in the save under "CharacterSkins". Owned skins are held as "group:id" keys in a set that
/// answers every query; the saved list is rewritten from it only when a skin is added. It is also what the game
/// analytics reads of the skins.
class CharacterSkinsManager final : public Object,
                                    public ICharacterSkinsManager,
                                    public Analytics::ISkinAnalyticsSource,
                                    public IInitializableAsync {
public:
    static constexpr const char* SAVE_KEY = "CharacterSkins";

    static constexpr const char* CashChar = "CashChar";
    static constexpr const char* ChestChar = "ChestChar";
    static constexpr const char* PercentageChar = "PercentageChar";
    static constexpr const char* RaceModeChar = "RaceModeChar";
    static constexpr const char* VIPChar = "VIPChar";

    struct CarGroup {
        std::string_view name;
        int count;
    };
    /// What the all-cars operations walk, in this order: every car but the VIP cars.
    static constexpr std::array<CarGroup, 4> AllCarGroups = {
        {{"CashChar", 27}, {"ChestChar", 9}, {"PercentageChar", 9}, {"RaceModeChar", 3}}};
    /// The cars of `AllCarGroups` together, as the home overlay counts them.
    static constexpr int AllCarsCount = [] {
        int count = 0;
        for (const CarGroup& group : AllCarGroups) count += group.count;
        return count;
    }();
    /// How many cars of a group the game has, VIP cars included; 0 for a group it does not know.
    static int CarsInGroup(std::string_view group);
    static bool IsKnownCar(std::string_view group, int id);
    /// "CashChar:0".
    static std::string ToSkinKey(std::string_view group, int id);

    class PersistentData : public Object {
    public:
        /// The skins, selection and progress of the old preference entries have been copied.
        bool MigratedFromPlayerPrefs = false;
        std::string SelectedType = "CashChar";
        int SelectedId = 0;
        /// Empty only in a damaged or hand-made file: rebuilt from the set at the next unlock.
        std::optional<std::vector<std::string>> UnlockedSkinKeys = std::vector<std::string>{"CashChar:0"};
        float UnlockCarProgress = 0;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object),
                             (MigratedFromPlayerPrefs, SelectedType, SelectedId, UnlockedSkinKeys, UnlockCarProgress),
                             (), ())
    };

    void Inject(Injector& inject) override;
    /// Done before it returns.
    Task<> Initialize() override;

    Event<const std::string&, int>& OnUnlocked() override { return _onUnlocked; }
    bool IsUnlocked(const std::string& group, int id) const override;
    void Unlock(const std::string& group, int id) override;
    std::pair<std::string, int> GetSelected() const override;
    void SetSelected(const std::string& group, int id) override;
    float GetUnlockCarProgress() const override;
    float CarUnlockProgress() const override { return GetUnlockCarProgress(); }
    void SetUnlockCarProgress(float value) override;
    int GetLockedCount(const std::string& group, int totalCount) const override;
    int GetRandomLockedId(const std::string& group, int totalCount) const override;
    bool AreAllCarsUnlocked() const override;
    bool HasAnyNonStarterCarUnlocked() const override;
    bool IsStarterCar(const std::string& group, int id) const override;
    void UnlockAllCars() override;

private:
    void MigrateFromPlayerPrefs();
    /// Adds the owned skins of one group that the old entries "CashChar0", "CashChar1"... marked with 1.
    void MigratePrefs(std::string_view group, int count);
    void SyncUnlockedListFromSet();
    void SetDirty();
    /// The record; `InvalidOperationException` before start-up.
    PersistentData& Data() const;

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    std::shared_ptr<PersistentData> _data;
    std::unordered_set<std::string> _unlocked;
    Event<const std::string&, int> _onUnlocked;
};
