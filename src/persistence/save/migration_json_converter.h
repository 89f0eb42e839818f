#pragma once

#include <vector>

#include "engine/json/json_fwd.h"
#include "persistence/save/migrator_registry.h"
#include "services/configs/extended_json_converter.h"

namespace Velmora::SaveProgress {

/// Brings a stored record up to its class's current form before it is read: the steps from its "$Version" (0 when
/// absent) to the end of its class's list run in order. It reads but never writes; the next staging pass stamps the
/// new version. It stores no links, and sorts first among the save serializer's converters.
class MigrationJsonConverter : public Velmora::Configs::ExtendedJsonConverter {
public:
    static constexpr int MigrationOrder = -99999;

    void Inject(Injector& inject) override;
    void SetRegistry(const IMigratorRegistry* registry) { _migratorRegistry = registry; }

    int Order() const override { return MigrationOrder; }
    bool Accepts(const Type&) const override { return false; }
    std::optional<std::string> IdOf(const Object& target) const override;
    Object* Find(std::string_view id, const Type& declared) const override;

    /// Whether the class has migration steps.
    bool CanConvert(const Type& type) const;
    /// The object after the steps it has not had yet; "$Version" is left as it was.
    JsonValue Migrate(JsonValue record, const Type& type) const;
    /// The same, then "$Version" set to the number of steps: for trees that are merged before they are read.
    JsonValue ApplyMigrations(JsonValue record, const Type& type) const;

    BOOST_DESCRIBE_CLASS(MigrationJsonConverter, (Velmora::Configs::ExtendedJsonConverter), (), (), ())

private:
    const std::vector<MigrationStep>* StepsOf(const Type& type) const;

    IMigratorRegistry* _injectedRegistry = nullptr;
    const IMigratorRegistry* _migratorRegistry = nullptr;
};

}  // namespace Velmora::SaveProgress
