/*
 * Runs the registry's steps over a record's JSON, starting at the version the record carries.
 * `StepsOf` is the one lookup behind the other methods; without a registry or an entry for the
 * type it gives null, and the record comes back unchanged. Both link methods throw.
 */
#include "persistence/save/migration_json_converter.h"

#include "engine/core/exceptions.h"
#include "engine/inject/injector.h"
#include "engine/json/json_value.h"
#include "persistence/save/save_file_format.h"

namespace Velmora::SaveProgress {

void MigrationJsonConverter::Inject(Injector& inject) {
    ExtendedJsonConverter::Inject(inject);
    inject.Optional(_injectedRegistry);
    // A registry given through `SetRegistry` stays in use when the container has none.
    if (_injectedRegistry) _migratorRegistry = _injectedRegistry;
}

std::optional<std::string> MigrationJsonConverter::IdOf(const Object& target) const {
    throw InvalidOperationException("record migrations store no links, asked for " + target.GetType().Name());
}

Object* MigrationJsonConverter::Find(std::string_view, const Type& declared) const {
    throw InvalidOperationException("record migrations read no links, asked for " + declared.Name());
}

const std::vector<MigrationStep>* MigrationJsonConverter::StepsOf(const Type& type) const {
    if (!_migratorRegistry) return nullptr;
    const auto& methods = _migratorRegistry->Methods();
    auto found = methods.find(&type);
    return found == methods.end() ? nullptr : &found->second;
}

bool MigrationJsonConverter::CanConvert(const Type& type) const {
    return StepsOf(type) != nullptr;
}

JsonValue MigrationJsonConverter::Migrate(JsonValue record, const Type& type) const {
    const auto* steps = StepsOf(type);
    if (!steps || !record.is_object()) return record;
    std::size_t version = 0;
    // A missing or non-integer version counts as 0, and a negative one is raised to 0 so that the
    // cast cannot wrap to a huge index.
    if (auto stored = record.find(SaveFileFormat::VersionPropertyName);
        stored != record.end() && stored->is_number_integer())
        version = std::size_t(std::max<std::int64_t>(0, stored->get<std::int64_t>()));
    // With three steps and a stored version of 1, steps 1 and 2 run; a version of 3 or more runs
    // none.
    for (std::size_t i = version; i < steps->size(); i++) record = (*steps)[i](std::move(record));
    return record;
}

JsonValue MigrationJsonConverter::ApplyMigrations(JsonValue record, const Type& type) const {
    const auto* steps = StepsOf(type);
    if (!steps || !record.is_object()) return record;
    record = Migrate(std::move(record), type);
    if (record.is_object()) record[SaveFileFormat::VersionPropertyName] = steps->size();
    return record;
}

}  // namespace Velmora::SaveProgress
