#include "gameplay/risky_moment/risky_moment_config.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace Velmora::Configs {

Sprite* RiskyMomentConfig::GetRiskyMomentSprite(bool isAdvancedStage) const {
    const auto& names = isAdvancedStage ? _advancedRiskyMomentSprite : _defaultRiskyMomentSprite;
    if (names.empty()) return nullptr;
    // The picture only decorates, so it never draws from the game's generator.
    static RandomGenerator pictures(0x5c0d2b91);
    return Sprites::Find(pictures.Pick(names));
}

}  // namespace Velmora::Configs
