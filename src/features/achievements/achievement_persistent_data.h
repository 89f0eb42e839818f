#pragma once

#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::Achievements {

/// What the game knows of one achievement, saved under "Achievement/" and its platform id, so that a completion is
/// kept while the platform cannot hear it.
class AchievementPersistentData : public Object {
public:
    /// Percent, 0 to 100.
    double Progress = 0;
    bool IsCompleted = false;

    BOOST_DESCRIBE_CLASS(AchievementPersistentData, (Object), (Progress, IsCompleted), (), ())
};

}  // namespace Velmora::Achievements
