#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"

namespace Velmora::Tags {

/// A tag that designers put on scene objects. Two tag assets with the same key are the same tag.
class TagConfig : public Object {
public:
    TagConfig() = default;
    TagConfig(std::string name, std::string assetGuid = {}) : name(std::move(name)), assetGuid(std::move(assetGuid)) {}

    /// The asset's identifier when it has one, else its name.
    const std::string& DictionaryKey() const { return assetGuid.empty() ? name : assetGuid; }

    std::string name;
    /// A stable identifier from the asset pipeline; may be empty.
    std::string assetGuid;

    BOOST_DESCRIBE_CLASS(TagConfig, (Object), (name, assetGuid), (), ())
};

}  // namespace Velmora::Tags
