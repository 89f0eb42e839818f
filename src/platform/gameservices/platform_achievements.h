#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the platform's game services answer a failed call with: their own number for it and a text.
struct GameServicesError {
    int code = 0;
    std::string message;
};

/// One achievement as the platform describes it.
struct PlatformAchievementDescription {
    std::string id;
    std::string platformId;
    std::string title;
    std::string unachievedDescription;
    std::string achievedDescription;
    std::int64_t maximumPoints = 0;
    int numberOfStepsRequiredToUnlock = 0;
    bool isHidden = false;
    bool isReplayable = false;
};

/// What the platform hands out to report one achievement through.
struct PlatformAchievementHandle {
    std::string id;
};

/// The achievements of the platform's game services, and the sign-in as they see it. Answers come on the main thread,
/// in a later frame. Main thread only.
class IPlatformAchievements {
public:
    using StatusListener = std::function<void(bool signedIn, const std::optional<GameServicesError>& error)>;
    using ProgressAnswer = std::function<void(bool success, const std::optional<GameServicesError>& error)>;
    using DescriptionsAnswer = std::function<void(const std::vector<PlatformAchievementDescription>& descriptions,
                                                  const std::optional<GameServicesError>& error)>;

    virtual ~IPlatformAchievements() = default;

    virtual bool IsSignedIn() const = 0;
    /// Every change of the sign-in; returns a number that `RemoveStatusListener` takes.
    virtual int AddStatusListener(StatusListener listener) = 0;
    virtual void RemoveStatusListener(int listener) = 0;
    /// A sign-in without any screen; its outcome reaches the status listeners.
    virtual void SignInSilently() = 0;
    /// None when the platform cannot make one for that id.
    virtual std::optional<PlatformAchievementHandle> CreateAchievement(std::string_view id) = 0;
    /// `percent` 100 unlocks it.
    virtual void ReportProgress(const PlatformAchievementHandle& achievement, double percent,
                                ProgressAnswer answer) = 0;
    virtual void LoadAchievementDescriptions(DescriptionsAnswer answer) = 0;
    /// The platform's own achievements screen.
    virtual void ShowAchievementsUI(std::function<void(bool shown)> answer) = 0;
};

namespace PlatformAchievements {
/// Null when the device has none.
IPlatformAchievements* Current();
/// Replaces them; null removes them.
void Install(std::unique_ptr<IPlatformAchievements> achievements);
}  // namespace PlatformAchievements

/// The platform's achievements on this machine, on the device's game services for the sign-in. Each player's reported
/// progress is kept in `achievements/<player id>.json` of the data folder (the highest percent of each id), every call
/// is noted in the outbox "achievements", and the descriptions, given during the request, are those of the ids reported
/// so far, titled by id.
class LocalPlatformAchievements final : public IPlatformAchievements {
public:
    /// What a sign-in that did not go through is answered with, as the phone's game services do.
    static constexpr int SignInFailedCode = 26502;
    static constexpr std::string_view Service = "achievements";

    LocalPlatformAchievements();
    ~LocalPlatformAchievements() override;

    bool IsSignedIn() const override;
    int AddStatusListener(StatusListener listener) override;
    void RemoveStatusListener(int listener) override;
    void SignInSilently() override;
    std::optional<PlatformAchievementHandle> CreateAchievement(std::string_view id) override;
    void ReportProgress(const PlatformAchievementHandle& achievement, double percent, ProgressAnswer answer) override;
    void LoadAchievementDescriptions(DescriptionsAnswer answer) override;
    void ShowAchievementsUI(std::function<void(bool shown)> answer) override;

private:
    struct State;
    // Answers are posted to a later frame and hold the state weakly, so that they do nothing once it is gone.
    std::shared_ptr<State> _state;
};
