#pragma once

#include <string>

#include "common/utility/unique_identifier.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "services/configs/composite_config.h"

namespace Velmora::Configs {

/// A designer's settings object. Every one the running game must find is listed in the collection "ConfigCollection"
/// and looked up through `IConfigProvider`, by id or by exact class. Saved records refer to configs by id, so ids are
/// fixed in the data: an empty one gets a fresh GUID at every start.
class Config : public Object {
public:
    ~Config() override = 0;

    /// The id as text; fills an empty id with a fresh GUID first.
    const std::string& IdText() const { return Id.Text(); }

    Velmora::Utility::UniqueIdentifier Id;
    CompositeConfig Extensions;
    /// Filled for configs made at run time from a balance table.
    std::string AssetName;

    BOOST_DESCRIBE_CLASS(Config, (Object), (Id, Extensions, AssetName), (), ())
};
inline Config::~Config() = default;

/// The config can be found by id, and among the others of its exact class.
struct ISearchableConfig {
    virtual ~ISearchableConfig() = default;
};
BOOST_DESCRIBE_STRUCT(ISearchableConfig, (), ())

/// The config is the one config of its exact class.
struct ISingletonConfig {
    virtual ~ISingletonConfig() = default;
};
BOOST_DESCRIBE_STRUCT(ISingletonConfig, (), ())

/// The config belongs to an A/B group; the provider hands out whichever asset it has, and callers only read it.
struct IABGroupConfig {
    virtual ~IABGroupConfig() = default;
    virtual const std::string& GetABGroupId() const = 0;
};
BOOST_DESCRIBE_STRUCT(IABGroupConfig, (), ())

/// Base of the singleton configs.
class TypedConfig : public Config, public ISingletonConfig {
public:
    ~TypedConfig() override = 0;

    BOOST_DESCRIBE_CLASS(TypedConfig, (Config, ISingletonConfig), (), (), ())
};
inline TypedConfig::~TypedConfig() = default;

}  // namespace Velmora::Configs
