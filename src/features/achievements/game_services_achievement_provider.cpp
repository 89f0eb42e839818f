/*
 * Delivers unlocks and progress to the platform's game service and remembers in the save which ids
 * it has confirmed. Initialize loads that list, listens for sign-in changes and asks for a silent
 * sign-in; a retryable failure leads to a limited number of delayed new attempts. Unlocks made
 * while signed out wait in `_pendingUnlocks` and go out on sign-in, whereas progress made then is
 * dropped. Later reports check the sent list first. Platform callbacks and the retry use a weak
 * pointer to `_self` to learn whether the provider still exists.
 */
#include "features/achievements/game_services_achievement_provider.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/inject/injector.h"
#include "persistence/save/progress_interfaces.h"
#include "platform/gameservices/platform_achievements.h"

namespace Velmora::Achievements {

namespace {

// The result may be null, so callers test it or go through IsSignedIn before they use it.
IPlatformAchievements* Platform() {
    return PlatformAchievements::Current();
}

AchievementDescriptionData ToDescription(const PlatformAchievementDescription& from) {
    return {.Id = from.id,
            .PlatformId = from.platformId,
            .Title = from.title,
            .UnachievedDescription = from.unachievedDescription,
            .AchievedDescription = from.achievedDescription,
            .MaximumPoints = from.maximumPoints,
            .NumberOfStepsRequiredToUnlockAchievement = from.numberOfStepsRequiredToUnlock,
            .IsHidden = from.isHidden,
            .IsReplayable = from.isReplayable};
}

}  // namespace

GameServicesAchievementProvider::~GameServicesAchievementProvider() {
    if (_statusListener && Platform()) Platform()->RemoveStatusListener(_statusListener);
}

void GameServicesAchievementProvider::Inject(Injector& inject) {
    Object::Inject(inject);
    inject(_progressManager);
}

void GameServicesAchievementProvider::Initialize(int maxAuthenticationAttempts, float authenticationAttemptTimeout) {
    _data = _progressManager->GetOrCreateValue<PersistentData>(SAVE_KEY);
    _maxAuthenticationAttempts = maxAuthenticationAttempts;
    _authenticationAttemptTimeout = authenticationAttemptTimeout;
    // `_self` shows whether the provider is alive: its weak copies expire once the provider is
    // destroyed. It has to be set before the listener or a report copies it.
    _self = std::make_shared<GameServicesAchievementProvider*>(this);
    IPlatformAchievements* platform = Platform();
    if (!platform) return;
    _statusListener = platform->AddStatusListener(
        [self = std::weak_ptr(_self)](bool signedIn, const std::optional<GameServicesError>& error) {
            if (auto provider = self.lock()) (*provider)->OnSignInStatusChanged(signedIn, error);
        });
    // Comes after the listener is added, so that the outcome of this attempt reaches
    // OnSignInStatusChanged.
    if (!platform->IsSignedIn()) platform->SignInSilently();
}

void GameServicesAchievementProvider::OnSignInStatusChanged(bool signedIn,
                                                            const std::optional<GameServicesError>& error) {
    if (signedIn) {
        // The queue is emptied before the loop, because UnlockAchievement appends to
        // `_pendingUnlocks` if the platform turns out to be signed out again, and growing the
        // vector being walked would invalidate the iteration.
        for (auto& [id, callback] : std::exchange(_pendingUnlocks, {})) UnlockAchievement(id, std::move(callback));
        return;
    }
    if (!error || error->code != RetryableSignInError) return;
    // The first silent sign-in is not counted, so a limit of 3 allows up to 4 attempts. A success
    // does not reset the count.
    if (_authenticationAttempts >= _maxAuthenticationAttempts) return;
    _authenticationAttempts++;
    (void)RetrySignIn();
}

Task<> GameServicesAchievementProvider::RetrySignIn() {
    // Copied into the coroutine before the wait, because the provider may be destroyed meanwhile;
    // after the wait no member may be touched until this has been checked.
    std::weak_ptr<GameServicesAchievementProvider*> self = _self;
    co_await Seconds(_authenticationAttemptTimeout);
    if (self.expired()) co_return;
    if (IPlatformAchievements* platform = Platform()) platform->SignInSilently();
}

void GameServicesAchievementProvider::UnlockAchievement(const std::string& achievementId, UnlockCallback callback) {
    if (WasSent(achievementId)) return;
    if (!IsSignedIn()) {
        // The sign-in of this run may still come: a completion found at start-up is sent then instead of never.
        if (std::ranges::find(_pendingUnlocks, achievementId, &PendingUnlock::first) == _pendingUnlocks.end())
            _pendingUnlocks.emplace_back(achievementId, std::move(callback));
        return;
    }
    std::optional<PlatformAchievementHandle> handle = Platform()->CreateAchievement(achievementId);
    // Without a handle nothing is reported or marked as sent, so a later call can try again.
    if (!handle) {
        if (callback) callback(false);
        return;
    }
    // The id is captured by value because the answer may come after the caller's string is gone.
    // Only a confirmed report is marked, and that happens before the callback, which can therefore
    // already see it through IsAchievementSent.
    Platform()->ReportProgress(*handle, 100.0,
                               [self = std::weak_ptr(_self), achievementId, callback = std::move(callback)](
                                   bool success, const std::optional<GameServicesError>&) {
                                   auto provider = self.lock();
                                   if (provider && success) (*provider)->MarkSent(achievementId);
                                   if (callback) callback(success);
                               });
}

void GameServicesAchievementProvider::UpdateAchievementProgress(const std::string& achievementId, int currentProgress,
                                                                int maxProgress, ProgressCallback callback) {
    if (!IsSignedIn() || WasSent(achievementId)) return;
    // Converted to double before dividing, since int division would turn 3 of 10 into 0 instead of
    // 30 percent.
    const double percentage = double(currentProgress) / double(maxProgress) * 100.0;
    std::optional<PlatformAchievementHandle> handle = Platform()->CreateAchievement(achievementId);
    if (!handle) {
        if (callback) callback(false, percentage);
        return;
    }
    Platform()->ReportProgress(*handle, percentage,
                               [self = std::weak_ptr(_self), achievementId, percentage, callback = std::move(callback)](
                                   bool success, const std::optional<GameServicesError>&) {
                                   auto provider = self.lock();
                                   // A confirmed 30 percent is not marked, as that would block the
                                   // reports after it; from 100 on the achievement counts as
                                   // delivered.
                                   if (provider && success && percentage >= 100) (*provider)->MarkSent(achievementId);
                                   if (callback) callback(success, percentage);
                               });
}

std::vector<AchievementDescriptionData> GameServicesAchievementProvider::LoadAchievementDescriptions() {
    // The list is shared with the answer, which fills it whenever the platform gives it.
    auto descriptions = std::make_shared<std::vector<AchievementDescriptionData>>();
    if (!IsSignedIn()) return {};
    Platform()->LoadAchievementDescriptions([descriptions](const std::vector<PlatformAchievementDescription>& loaded,
                                                           const std::optional<GameServicesError>& error) {
        if (error) return;
        for (const PlatformAchievementDescription& description : loaded)
            descriptions->push_back(ToDescription(description));
    });
    return *descriptions;
}

std::optional<AchievementDescriptionData> GameServicesAchievementProvider::GetAchievementDescription(
    const std::string& achievementId) {
    if (!IsSignedIn()) return std::nullopt;
    // Callers pass the platform's id, so it is compared with PlatformId and not with Id.
    for (AchievementDescriptionData& description : LoadAchievementDescriptions())
        if (description.PlatformId == achievementId) return description;
    return std::nullopt;
}

void GameServicesAchievementProvider::ShowAchievementsUI() {
    if (IsSignedIn()) Platform()->ShowAchievementsUI(nullptr);
}

bool GameServicesAchievementProvider::IsAchievementSent(const std::string& achievementId) {
    return _data && WasSent(achievementId);
}

bool GameServicesAchievementProvider::IsSignedIn() const {
    return Platform() && Platform()->IsSignedIn();
}

bool GameServicesAchievementProvider::WasSent(const std::string& achievementId) const {
    // Without a record, as before Initialize, nothing counts as sent.
    return _data && std::ranges::find(_data->SentAchievements, achievementId) != _data->SentAchievements.end();
}

void GameServicesAchievementProvider::MarkSent(const std::string& achievementId) {
    // Two reports of one id can be under way together; the second confirmation ends here, so the
    // list keeps a single entry.
    if (!_data || WasSent(achievementId)) return;
    _data->SentAchievements.push_back(achievementId);
    _progressManager->SetDirty(SAVE_KEY);
}

}  // namespace Velmora::Achievements
