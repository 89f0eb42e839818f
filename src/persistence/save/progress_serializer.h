#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/json_fwd.h"
#include "engine/reflect/type.h"

class JsonSerializer;

namespace Velmora::Configs {
class ExtendedJsonConverter;
class JsonConverters;
}  // namespace Velmora::Configs

namespace Velmora::SaveProgress {

class MigrationJsonConverter;

/// Turns saved records into JSON and back with the save files' settings: indented in development builds, on one line
/// otherwise; links to configs through the bound converters; records brought up to date by their migrations on read.
class IProgressSerializer {
public:
    virtual ~IProgressSerializer() = default;

    /// Null gives JSON null.
    virtual JsonValue Tokenize(const Object* data) const = 0;
    virtual std::string Serialize(const JsonValue& token) const = 0;
    /// Null for JSON null. Throws `JsonException` for a tree that is not a `type`.
    virtual std::shared_ptr<Object> Deserialize(const JsonValue& token, const Type& type) const = 0;
    virtual std::string Serialize(const Object& data) const = 0;
    virtual std::shared_ptr<Object> Deserialize(const Type& type, std::string_view data) const = 0;

    template <class T>
    std::shared_ptr<T> Deserialize(const JsonValue& token) const {
        return std::dynamic_pointer_cast<T>(Deserialize(token, TypeOf<T>()));
    }
    template <class T>
    std::shared_ptr<T> Deserialize(std::string_view data) const {
        return std::dynamic_pointer_cast<T>(Deserialize(TypeOf<T>(), data));
    }
};

class ProgressSerializer : public Object, public IProgressSerializer {
public:
    ProgressSerializer();
    /// For use without the container: the converters must outlive it.
    explicit ProgressSerializer(std::vector<Velmora::Configs::ExtendedJsonConverter*> converters);
    ~ProgressSerializer() override;

    void Inject(Injector& inject) override;

    using IProgressSerializer::Deserialize;
    JsonValue Tokenize(const Object* data) const override;
    std::string Serialize(const JsonValue& token) const override;
    std::shared_ptr<Object> Deserialize(const JsonValue& token, const Type& type) const override;
    std::string Serialize(const Object& data) const override;
    std::shared_ptr<Object> Deserialize(const Type& type, std::string_view data) const override;

    /// The converter that runs record migrations, if one is bound.
    const MigrationJsonConverter* Migrations() const { return _migrations; }

private:
    void Build(std::vector<Velmora::Configs::ExtendedJsonConverter*> converters);

    std::unique_ptr<Velmora::Configs::JsonConverters> _converters;
    std::unique_ptr<JsonSerializer> _serializer;
    const MigrationJsonConverter* _migrations = nullptr;
};

}  // namespace Velmora::SaveProgress
