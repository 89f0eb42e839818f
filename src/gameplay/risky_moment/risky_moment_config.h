#pragma once

#include <string>
#include <vector>

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

class Sprite;

namespace Velmora::Configs {

/// The near-miss popups' pictures, by the names they are registered under.
class RiskyMomentConfig final : public TypedConfig {
public:
    /// Drawn uniformly from the advanced or the standard set; none when the set is empty or not registered.
    Sprite* GetRiskyMomentSprite(bool isAdvancedStage) const;

    std::vector<std::string> _defaultRiskyMomentSprite;
    std::vector<std::string> _advancedRiskyMomentSprite;

    BOOST_DESCRIBE_CLASS(RiskyMomentConfig, (TypedConfig), (_defaultRiskyMomentSprite, _advancedRiskyMomentSprite), (),
                         ())
};

}  // namespace Velmora::Configs
