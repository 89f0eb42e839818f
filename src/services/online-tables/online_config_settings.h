#pragma once

#include <vector>

#include "services/online-tables/online_config_base.h"

/// Which configs the balance tables may fill, and whether they are asked for at all.
class OnlineConfigSettings final : public Velmora::Configs::Config, public Velmora::Configs::ISingletonConfig {
public:
    bool UpdateFromRemote = true;
    /// Links to configs listed before this one in the collection.
    std::vector<OnlineConfigBase*> OnlineConfigs;
    /// Read by the editor only.
    bool isAutoValid = true;

    BOOST_DESCRIBE_CLASS(OnlineConfigSettings, (Velmora::Configs::Config, Velmora::Configs::ISingletonConfig),
                         (UpdateFromRemote, OnlineConfigs, isAutoValid), (), ())
};
