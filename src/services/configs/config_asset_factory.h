#pragma once

#include <string>

#include "engine/reflect/describe.h"
#include "engine/reflect/type.h"

namespace Velmora::Configs {

class Config;

/// Makes config assets of the classes it knows, for authoring tools that create configs from balance tables.
class IConfigAssetFactory {
public:
    virtual ~IConfigAssetFactory() = default;
    virtual bool CanCreate(const Type& configType) const = 0;
    virtual void Create(Config& config) = 0;
};
BOOST_DESCRIBE_STRUCT(IConfigAssetFactory, (), ())

/// A factory for `T` and the classes below it.
template <class T>
class BaseConfigAssetFactory : public IConfigAssetFactory {
public:
    /// Where the tool puts what it makes.
    virtual std::string Directory() const = 0;
    bool CanCreate(const Type& configType) const override { return configType.IsA(TypeOf<T>()); }
    void Create(Config&) override {}
};

}  // namespace Velmora::Configs
