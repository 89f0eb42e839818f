#pragma once

#include <string>
#include <vector>

#include "common/tables/table_record_converter.h"
#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/type.h"

namespace Velmora::Configs {
class Config;
class IConfigProvider;
}  // namespace Velmora::Configs

/// Finds a config by the id in its "Id" column, with an optional prefix and postfix, and can make one of a given class
/// when there is none. A made config is not added to the provider.
class ConfigConverter : public TableRecordConverterOf<Velmora::Configs::Config> {
public:
    struct Args {
        std::string IdPrefix;
        std::string IdPostfix;
        bool CreateIfNotFound = false;
        const Type* ConfigType = nullptr;
    };

    void Inject(Injector& inject) override;
    Velmora::Configs::Config* ConvertGeneric() override;
    /// Prefix, postfix, "true" to create, and the registered name of the class to create; missing ones keep defaults.
    void Setup(const std::vector<std::string>& payload) override;
    virtual void PopulateConfig(Velmora::Configs::Config& config) { (void)config; }

    std::string Id;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(ConfigConverter, (TableRecordConverterOf<Velmora::Configs::Config>), (Id), (), ())

private:
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Args _args;
    /// Configs made here; they live as long as the converter, which the table keeps.
    std::vector<std::unique_ptr<Object>> _made;
};

/// A config converter for one class of config: `PopulateConfig(T&)` finishes the configs of that class it finds or
/// makes, and others are given as they are.
template <class T>
class ConfigConverterOf : public ConfigConverter {
public:
    void PopulateConfig(Velmora::Configs::Config& config) final {
        if (auto* typed = dynamic_cast<T*>(&config)) PopulateConfig(*typed);
    }
    virtual void PopulateConfig(T& config) = 0;

    BOOST_DESCRIBE_CLASS(ConfigConverterOf, (ConfigConverter), (), (), ())
};
