#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "features/achievements/achievement_provider.h"

struct GameServicesError;

namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace Velmora::Achievements {

/// Reports achievements to the platform's game services while a player is signed in, and remembers which ones the
/// platform has confirmed so that none is sent twice. An unlock asked for while nobody is signed in waits for a sign-in
/// later in the run. A sign-in that the platform answers with its "try again" code is
/// retried a bounded number of times.
class GameServicesAchievementProvider final : public Object, public IAchievementProvider {
public:
    static constexpr const char* SAVE_KEY = "GameServicesAchievementProviderSaveData";
    /// The platform's answer to a sign-in that may go through when asked again.
    static constexpr int RetryableSignInError = 26502;

    class PersistentData : public Object {
    public:
        /// Platform ids, in the order the platform confirmed them.
        std::vector<std::string> SentAchievements;

        BOOST_DESCRIBE_CLASS(PersistentData, (Object), (SentAchievements), (), ())
    };

    ~GameServicesAchievementProvider() override;

    void Inject(Injector& inject) override;

    void Initialize(int maxAuthenticationAttempts, float authenticationAttemptTimeout) override;
    void UnlockAchievement(const std::string& achievementId, UnlockCallback callback) override;
    void UpdateAchievementProgress(const std::string& achievementId, int currentProgress, int maxProgress,
                                   ProgressCallback callback) override;
    /// Filled when the platform answers, which may be after this returns.
    std::vector<AchievementDescriptionData> LoadAchievementDescriptions() override;
    /// Among the descriptions the platform has given by the time the request returns.
    std::optional<AchievementDescriptionData> GetAchievementDescription(const std::string& achievementId) override;
    void ShowAchievementsUI() override;
    bool IsAchievementSent(const std::string& achievementId) override;

    int AuthenticationAttempts() const { return _authenticationAttempts; }

private:
    using PendingUnlock = std::pair<std::string, UnlockCallback>;

    void OnSignInStatusChanged(bool signedIn, const std::optional<GameServicesError>& error);
    Task<> RetrySignIn();
    bool IsSignedIn() const;
    bool WasSent(const std::string& achievementId) const;
    void MarkSent(const std::string& achievementId);

    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    int _authenticationAttempts = 0;
    int _maxAuthenticationAttempts = 0;
    float _authenticationAttemptTimeout = 0;
    std::shared_ptr<PersistentData> _data;
    int _statusListener = 0;
    /// Unlocks asked for while nobody was signed in, sent when a sign-in succeeds in this run.
    std::vector<PendingUnlock> _pendingUnlocks;
    /// What the platform's answers hold on to: they do nothing once the provider is gone.
    std::shared_ptr<GameServicesAchievementProvider*> _self;
};

}  // namespace Velmora::Achievements
