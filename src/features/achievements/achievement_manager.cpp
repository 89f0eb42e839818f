/*
 * Builds the achievement handlers from the config at start-up and passes what they report on to
 * the providers. Initialize starts the providers first, then creates, stores, initializes and
 * activates the handlers one by one, so that a report made during activation finds the providers
 * already started. Unlocks and progress go to the whole provider list, while some queries can
 * narrow it by exact class.
 */
#include "features/achievements/achievement_manager.h"

#include <algorithm>

#include "common/factory/object_creator.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "features/achievements/achievement.h"
#include "features/achievements/achievement_manager_config.h"
#include "services/configs/config_provider.h"

namespace Velmora::Achievements {

namespace {

// Providers are told apart by their runtime class, so each must also derive from Object; the
// reference cast throws std::bad_cast for one that does not.
const Type& TypeOfProvider(IAchievementProvider& provider) {
    return dynamic_cast<Object&>(provider).GetType();
}

}  // namespace

AchievementManager::AchievementManager() = default;
AchievementManager::~AchievementManager() = default;

void AchievementManager::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_progressManager, _achievementProviders, _configProvider, _objectCreator);
}

Task<> AchievementManager::Initialize() {
    _config = &_configProvider->Get<AchievementManagerConfig>();
    // Providers load what they have sent before any handler reports a completion found at start-up.
    for (IAchievementProvider* provider : _achievementProviders)
        provider->Initialize(_config->MaxAuthenticationAttempts, _config->AuthenticationAttemptTimeout);
    for (AchievementConfig* config : _config->AchievementConfigs()) {
        // A null config entry and a config without a handler class both end as a null type and are
        // passed over without a log line.
        const Type* type = config ? config->AchievementType() : nullptr;
        if (!type) continue;
        std::unique_ptr<Object> made = _objectCreator->CreateInjectedInstance(*type);
        // The config chooses the class, so it is checked before the handler is kept. A rejected
        // object still belongs to `made` and is destroyed on `continue`.
        if (!dynamic_cast<Achievement<>*>(made.get())) {
            Log::Error("The achievement handler {} is not an achievement; it is skipped.", type->Name());
            continue;
        }
        // Ownership moves to `_achievements` before Activate runs, because a handler may subscribe
        // callbacks that hold its address and so has to outlive this loop.
        Achievement<>* achievement = static_cast<Achievement<>*>(made.release());
        _achievements.emplace_back(achievement);
        achievement->Initialize(*config);
        achievement->Activate();
    }
    return CompletedTask();
}

// Uses the same prefix as `Achievement::SaveKey`; the two have to change together, or this key
// would miss the handlers' records.
std::string AchievementManager::GetSaveKey(const std::string& key) const {
    return "Achievement/" + key;
}

void AchievementManager::UnlockAchievement(const std::string& achievementId,
                                           IAchievementProvider::UnlockCallback callback) {
    for (IAchievementProvider* provider : _achievementProviders) provider->UnlockAchievement(achievementId, callback);
}

void AchievementManager::UpdateAchievementProgress(const std::string& achievementId, int currentProgress,
                                                   int maxProgress, IAchievementProvider::ProgressCallback callback) {
    for (IAchievementProvider* provider : _achievementProviders)
        provider->UpdateAchievementProgress(achievementId, currentProgress, maxProgress, callback);
}

std::vector<AchievementDescriptionData> AchievementManager::LoadAchievementDescriptions(
    const ProviderTypes& providerTypes) {
    std::vector<AchievementDescriptionData> all;
    for (IAchievementProvider* provider : Selected(providerTypes)) {
        std::vector<AchievementDescriptionData> some = provider->LoadAchievementDescriptions();
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

std::optional<AchievementDescriptionData> AchievementManager::GetAchievementDescription(
    const std::string& achievementId, const Type& providerType) {
    for (IAchievementProvider* provider : _achievementProviders)
        if (&TypeOfProvider(*provider) == &providerType) return provider->GetAchievementDescription(achievementId);
    return std::nullopt;
}

void AchievementManager::ShowAchievementsUI() {
    for (IAchievementProvider* provider : _achievementProviders) provider->ShowAchievementsUI();
}

bool AchievementManager::IsAchievementSent(const std::string& achievementId, const ProviderTypes& providerTypes) {
    return std::ranges::all_of(Selected(providerTypes), [&](IAchievementProvider* provider) {
        return provider->IsAchievementSent(achievementId);
    });
}

// No list selects every provider, while an empty list selects none, which makes
// `IsAchievementSent` true and `LoadAchievementDescriptions` empty.
std::vector<IAchievementProvider*> AchievementManager::Selected(const ProviderTypes& providerTypes) const {
    if (!providerTypes) return _achievementProviders;
    std::vector<IAchievementProvider*> selected;
    for (IAchievementProvider* provider : _achievementProviders)
        if (std::ranges::find(*providerTypes, &TypeOfProvider(*provider)) != providerTypes->end())
            selected.push_back(provider);
    return selected;
}

}  // namespace Velmora::Achievements
