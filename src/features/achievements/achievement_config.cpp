/*
 * Resolves an achievement's platform id at each call instead of caching it, with the default
 * standing in while no application exists; the returned reference points into the config.
 */
#include "features/achievements/achievement_config.h"

#include "engine/device/device.h"

namespace Velmora::Achievements {

const std::string& AchievementConfig::AchievementId() const {
    if (!_platformOverrides.empty() && Device::HasApplication()) {
        const RuntimePlatform platform = Device::Application().Platform();
        for (const PlatformOverride& entry : _platformOverrides)
            if (entry.Platform == platform) return entry.AchievementId;
    }
    return achievementId;
}

}  // namespace Velmora::Achievements
