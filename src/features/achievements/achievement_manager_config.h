#pragma once

#include <vector>

#include "features/achievements/achievement_config.h"

namespace Velmora::Achievements {

/// The game's achievements, in the order their handlers are made, and how hard the providers try to sign in.
class AchievementManagerConfig final : public Velmora::Configs::TypedConfig {
public:
    const std::vector<AchievementConfig*>& AchievementConfigs() const { return achievementConfigs; }

    std::vector<AchievementConfig*> achievementConfigs;
    int MaxAuthenticationAttempts = 3;
    /// Seconds of game time before each new attempt.
    float AuthenticationAttemptTimeout = 0.5f;

    BOOST_DESCRIBE_CLASS(AchievementManagerConfig, (Velmora::Configs::TypedConfig),
                         (achievementConfigs, MaxAuthenticationAttempts, AuthenticationAttemptTimeout), (), ())
};

}  // namespace Velmora::Achievements
