#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"
#include "features/achievements/achievement_provider.h"

class Type;

namespace Velmora::SaveProgress {
class IProgressManager;
}
namespace Velmora::Configs {
class IConfigProvider;
}
namespace Velmora::Factory {
class IObjectCreator;
}

namespace Velmora::Achievements {

template <class TConfig, class TData>
class Achievement;
class AchievementPersistentData;
class AchievementManagerConfig;

/// The game's achievements as the rest of the game reaches them: unlocks and progress go to every provider.
class IAchievementManager {
public:
    using ProviderTypes = std::optional<std::vector<const Type*>>;

    virtual ~IAchievementManager() = default;

    /// "Achievement/" and the key.
    virtual std::string GetSaveKey(const std::string& key) const = 0;
    virtual void UnlockAchievement(const std::string& achievementId, IAchievementProvider::UnlockCallback callback) = 0;
    virtual void UpdateAchievementProgress(const std::string& achievementId, int currentProgress, int maxProgress,
                                           IAchievementProvider::ProgressCallback callback) = 0;
    /// From the providers of those classes, in provider order; from all of them without a list.
    virtual std::vector<AchievementDescriptionData> LoadAchievementDescriptions(const ProviderTypes& providerTypes) = 0;
    /// From the first provider of exactly that class; none without one.
    virtual std::optional<AchievementDescriptionData> GetAchievementDescription(const std::string& achievementId,
                                                                                const Type& providerType) = 0;
    virtual void ShowAchievementsUI() = 0;
    /// Whether each selected provider has delivered it; true when none is selected.
    virtual bool IsAchievementSent(const std::string& achievementId, const ProviderTypes& providerTypes) = 0;
};

/// Makes one handler for each configured achievement at start-up, lets it watch the game for its rule, and fans what
/// the handlers report out to every provider. Handlers live for the whole run.
class AchievementManager final : public Object, public IAchievementManager, public IInitializableAsync {
public:
    AchievementManager();
    ~AchievementManager() override;

    void Inject(Injector& inject) override;
    /// Starts the providers, then makes and activates the handlers; done before it returns.
    Task<> Initialize() override;

    std::string GetSaveKey(const std::string& key) const override;
    void UnlockAchievement(const std::string& achievementId, IAchievementProvider::UnlockCallback callback) override;
    void UpdateAchievementProgress(const std::string& achievementId, int currentProgress, int maxProgress,
                                   IAchievementProvider::ProgressCallback callback) override;
    std::vector<AchievementDescriptionData> LoadAchievementDescriptions(const ProviderTypes& providerTypes) override;
    std::optional<AchievementDescriptionData> GetAchievementDescription(const std::string& achievementId,
                                                                        const Type& providerType) override;
    void ShowAchievementsUI() override;
    bool IsAchievementSent(const std::string& achievementId, const ProviderTypes& providerTypes) override;

    const std::vector<std::unique_ptr<Achievement<void, AchievementPersistentData>>>& Achievements() const {
        return _achievements;
    }

private:
    std::vector<IAchievementProvider*> Selected(const ProviderTypes& providerTypes) const;

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    std::vector<IAchievementProvider*> _achievementProviders;
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    AchievementManagerConfig* _config = nullptr;
    std::vector<std::unique_ptr<Achievement<void, AchievementPersistentData>>> _achievements;
};

}  // namespace Velmora::Achievements
