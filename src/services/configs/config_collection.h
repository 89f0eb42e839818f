#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "services/configs/config.h"

class Asset;

namespace Velmora::Configs {

/// Every config the provider indexes, in order, as one asset. Each entry names its class with "$type"; a config may
/// link to one listed before it by id (a sheet to its table, a record to its sheet).
class ConfigCollection final : public Object {
public:
    /// An entry that cannot be read is logged and left empty; the others stay.
    static std::shared_ptr<ConfigCollection> FromAsset(const Asset& asset);

    /// Read by the editor only.
    bool isAutoValid = true;
    std::vector<std::unique_ptr<Config>> Configs;

    BOOST_DESCRIBE_CLASS(ConfigCollection, (Object), (isAutoValid, Configs), (), ())
};

}  // namespace Velmora::Configs
