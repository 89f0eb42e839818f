#pragma once

#include <string>

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

namespace Velmora::SaveProgress {

/// Names the release whose files are worth a backup when a newer version first loads them. Files from other older
/// versions are not backed up, so an existing backup of the stable release stays as it was. Empty: every older file
/// is backed up.
class StableAppVersionConfig : public Velmora::Configs::TypedConfig {
public:
    std::string StableVersion;

    BOOST_DESCRIBE_CLASS(StableAppVersionConfig, (Velmora::Configs::TypedConfig), (StableVersion), (), ())
};

}  // namespace Velmora::SaveProgress
