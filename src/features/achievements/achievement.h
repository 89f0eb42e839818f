#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/exceptions.h"
#include "engine/core/object.h"
#include "features/achievements/achievement_config.h"
#include "features/achievements/achievement_persistent_data.h"
#include "persistence/save/progress_interfaces.h"

namespace Velmora::Achievements {

class IAchievementManager;

template <class TConfig = void, class TData = AchievementPersistentData>
class Achievement;

/// The handler of one achievement: it watches the game for its rule from `Activate` on, and keeps the achievement's
/// progress and completion in its saved record before it tells the providers.
template <>
class Achievement<void, AchievementPersistentData> : public Object {
public:
    void Inject(Injector& inject) override;

    virtual const std::string& Id() const { return Config()->AchievementId(); }
    virtual bool HasProgress() const { return Data() && Data()->Progress > 0; }
    virtual double Progress() const { return Data() ? Data()->Progress : 0; }
    /// Gets or makes the record under the save key.
    virtual void Initialize(AchievementConfig& config);
    virtual void Initialize(AchievementConfig& config, std::shared_ptr<AchievementPersistentData> data);
    /// Where the rule starts.
    virtual void Activate() {}
    /// Where the rule lets go of what it watches.
    virtual void Disposable() {}

    /// "Achievement/" and the platform id.
    std::string SaveKey() const { return "Achievement/" + Config()->AchievementId(); }

    AchievementConfig* Config() const { return _config; }
    AchievementPersistentData* Data() const { return _data.get(); }

protected:
    /// Nothing when already completed; otherwise saved as completed and unlocked.
    virtual void CompleteAchievement();
    virtual void CompleteAchievement(std::function<void(bool)> callback);
    /// Saved as `currentProgress` of `maxProgress` (a positive number) even when it lowers a completed record, then
    /// reported.
    virtual void UpdateAchievementProgress(int currentProgress, int maxProgress,
                                           std::function<void(bool, double)> callback);
    /// Sends the unlock again whatever the record says; a confirmation saves it as completed.
    virtual void ImmediatelyUnlock();

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    IAchievementManager* _achievementManager = nullptr;

private:
    void Save(bool completed, double progress);

    AchievementConfig* _config = nullptr;
    std::shared_ptr<AchievementPersistentData> _data;
};

/// A handler with its own kind of config and record.
template <class TConfig, class TData>
class Achievement : public Achievement<> {
public:
    void Initialize(AchievementConfig& config) override {
        TConfig& typed = Typed(config);
        auto data = _progressManager->GetOrCreateValue<TData>("Achievement/" + typed.AchievementId());
        Achievement<>::Initialize(typed, data);
    }
    void Initialize(AchievementConfig& config, std::shared_ptr<AchievementPersistentData> data) override {
        auto typedData = std::dynamic_pointer_cast<TData>(data);
        if (!typedData) throw InvalidCastException("the achievement's record is not a " + TypeOf<TData>().Name());
        Achievement<>::Initialize(Typed(config), std::move(typedData));
    }

    TConfig* Config() const { return static_cast<TConfig*>(Achievement<>::Config()); }
    TData* Data() const { return static_cast<TData*>(Achievement<>::Data()); }

private:
    static TConfig& Typed(AchievementConfig& config) {
        auto* typed = dynamic_cast<TConfig*>(&config);
        if (!typed) throw InvalidCastException("the achievement's config is not a " + TypeOf<TConfig>().Name());
        return *typed;
    }
};

}  // namespace Velmora::Achievements
