#pragma once

#include <string>
#include <vector>

#include "engine/device/application.h"
#include "engine/reflect/describe.h"
#include "services/configs/config.h"

class Type;

namespace Velmora::Achievements {

/// One achievement: its id on the platform and the handler class that watches the game for it.
class AchievementConfig : public Velmora::Configs::Config, public Velmora::Configs::ISearchableConfig {
public:
    /// Another id on one platform.
    struct PlatformOverride {
        RuntimePlatform Platform = RuntimePlatform::Android;
        std::string AchievementId;
    };

    ~AchievementConfig() override = 0;

    /// The first override for the platform the game runs on, else `achievementId`.
    const std::string& AchievementId() const;
    /// Null names no handler: the achievement is skipped.
    virtual const Type* AchievementType() const = 0;

    std::string achievementId;
    /// The platform shows partial progress.
    bool IsIncremental = false;
    std::vector<PlatformOverride> _platformOverrides;

    BOOST_DESCRIBE_CLASS(AchievementConfig, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig),
                         (achievementId, IsIncremental, _platformOverrides), (), ())
};
inline AchievementConfig::~AchievementConfig() = default;

BOOST_DESCRIBE_STRUCT(AchievementConfig::PlatformOverride, (), (Platform, AchievementId))

}  // namespace Velmora::Achievements
