#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/type.h"
#include "services/online-tables/table_record.h"

namespace Velmora::Configs {
class Config;
class IConfigProvider;
}  // namespace Velmora::Configs

/// Turns a group of columns into one value: its own `ParseField` members read the columns under the owner's column as
/// prefix, then `Convert` gives what the owner's member receives. One instance per class serves a whole table, so
/// `Setup` hands it the arguments of each use.
class TableRecordConverter : public Object, public ITableRecord {
public:
    virtual bool CanConvert(const Type& objectType) const = 0;
    virtual Object* Convert() = 0;
    virtual void Setup(const std::vector<std::string>& payload) { (void)payload; }

    BOOST_DESCRIBE_CLASS(TableRecordConverter, (Object, ITableRecord), (), (), ())
};

/// A converter that always gives a `T` (a class of `Object`): it can give values of `T` and of the classes below it,
/// and subclasses write `ConvertGeneric` instead of `Convert`. The generic forms carry "Of" in their names since a
/// class and a template cannot share one.
template <class T>
class TableRecordConverterOf : public TableRecordConverter {
public:
    bool CanConvert(const Type& objectType) const override { return objectType.IsA(TypeOf<T>()); }
    Object* Convert() final { return ConvertGeneric(); }
    virtual T* ConvertGeneric() = 0;

    BOOST_DESCRIBE_CLASS(TableRecordConverterOf, (TableRecordConverter), (), (), ())
};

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
