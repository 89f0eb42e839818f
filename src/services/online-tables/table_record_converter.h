#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describe.h"
#include "services/online-tables/table_record.h"

class Type;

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

/// Finds a config by the id in its "Id" column, with an optional prefix and postfix, and can make one of a given class
/// when there is none. A made config is not added to the provider.
class ConfigConverter : public TableRecordConverter {
public:
    struct Args {
        std::string IdPrefix;
        std::string IdPostfix;
        bool CreateIfNotFound = false;
        const Type* ConfigType = nullptr;
    };

    void Inject(Injector& inject) override;
    bool CanConvert(const Type& objectType) const override;
    Object* Convert() override;
    /// Prefix, postfix, "true" to create, and the registered name of the class to create; missing ones keep defaults.
    void Setup(const std::vector<std::string>& payload) override;
    virtual void PopulateConfig(Velmora::Configs::Config& config) { (void)config; }

    std::string Id;

    static void Annotate(ShapeNotes& notes);
    BOOST_DESCRIBE_CLASS(ConfigConverter, (TableRecordConverter), (Id), (), ())

private:
    Velmora::Configs::IConfigProvider* _configProvider = nullptr;
    Args _args;
    /// Configs made here; they live as long as the converter, which the table keeps.
    std::vector<std::unique_ptr<Object>> _made;
};
