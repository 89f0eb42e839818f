/*
 * Converts records to JSON trees and text and back through one engine serializer, which is rebuilt
 * whenever the set of converters changes. The text overloads go through the tree overloads, so
 * both follow the same null and migration rules. Reading runs a type's migrations on the tree
 * before the object is created.
 */
#include "persistence/save/progress_serializer.h"

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/inject/injector.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "persistence/save/migration_json_converter.h"
#include "services/configs/extended_json_converter.h"

namespace Velmora::SaveProgress {

ProgressSerializer::ProgressSerializer() {
    // Gives a working serializer without converters until Inject rebuilds it with the bound ones.
    Build({});
}

ProgressSerializer::ProgressSerializer(std::vector<Velmora::Configs::ExtendedJsonConverter*> converters) {
    Build(std::move(converters));
}

ProgressSerializer::~ProgressSerializer() = default;

void ProgressSerializer::Inject(Injector& inject) {
    std::vector<Velmora::Configs::ExtendedJsonConverter*> converters;
    inject(converters);
    Build(std::move(converters));
}

void ProgressSerializer::Build(std::vector<Velmora::Configs::ExtendedJsonConverter*> converters) {
    // Cleared first so that a rebuild cannot keep a pointer from the previous list. The first
    // migration converter found wins, and the search must come before the list is moved away
    // below.
    _migrations = nullptr;
    for (auto* converter : converters)
        if (auto* migrations = dynamic_cast<const MigrationJsonConverter*>(converter); migrations && !_migrations)
            _migrations = migrations;
    _converters = std::make_unique<Velmora::Configs::JsonConverters>(std::move(converters));
    JsonOptions options = _converters->Options();
    // Without an application the test stops at its first half and the text stays on one line.
    options.indented = Device::HasApplication() && Device::Application().IsDebug();
    _serializer = std::make_unique<JsonSerializer>(std::move(options));
}

JsonValue ProgressSerializer::Tokenize(const Object* data) const {
    if (!data) return nullptr;
    return _serializer->ToJson(*data);
}

std::string ProgressSerializer::Serialize(const JsonValue& token) const {
    return _serializer->Dump(token);
}

std::shared_ptr<Object> ProgressSerializer::Deserialize(const JsonValue& token, const Type& type) const {
    if (token.is_null()) return nullptr;
    // Migration works on the JSON tree, so the object is only ever created from a tree already in
    // its current form.
    if (_migrations && _migrations->CanConvert(type))
        return std::shared_ptr<Object>(_serializer->Create(_migrations->Migrate(token, type), type));
    return std::shared_ptr<Object>(_serializer->Create(token, type));
}

std::string ProgressSerializer::Serialize(const Object& data) const {
    return Serialize(Tokenize(&data));
}

std::shared_ptr<Object> ProgressSerializer::Deserialize(const Type& type, std::string_view data) const {
    return Deserialize(JsonSerializer::Parse(data), type);
}

}  // namespace Velmora::SaveProgress
