#include "gameplay/risky_moment/risky_moment_config.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace Velmora::Configs {

Sprite* RiskyMomentConfig::GetRiskyMomentSprite(bool isAdvancedStage) const {
    const auto& names = isAdvancedStage ? _advancedRiskyMomentSprite : _defaultRiskyMomentSprite;
    if (names.empty()) return nullptr;
    return Sprites::Find(Random().Pick(names));
}

}  // namespace Velmora::Configs
