#pragma once

#include <string>
#include <vector>

#include "services/configs/config.h"

namespace Scripts::Scenes {

/// A scene set: the main scene that replaces what is loaded, the scenes added beside it, and the one made active.
class SceneConfig final : public Velmora::Configs::Config, public Velmora::Configs::ISearchableConfig {
public:
    std::string MainScene;
    std::vector<std::string> AdditionalScenes;
    std::string ActiveScene;

    BOOST_DESCRIBE_CLASS(SceneConfig, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig),
                         (MainScene, AdditionalScenes, ActiveScene), (), ())
};

}  // namespace Scripts::Scenes
