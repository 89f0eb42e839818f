#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/json_fwd.h"

class Type;

namespace Velmora::Factory {
class IObjectCreator;
}

namespace Velmora::SaveProgress {

/// One step of a record's JSON form: version i in, version i + 1 out. It may change the object it is given.
using MigrationStep = std::function<JsonValue(JsonValue)>;

/// The steps of one saved record type, in version order. A migrator is a registered class; the registry makes one of
/// each through the container.
class IMigrator {
public:
    virtual ~IMigrator() = default;
    /// The record type it serves.
    virtual const Type& DataType() const = 0;
    virtual std::vector<MigrationStep> Steps() = 0;
};

/// The migration steps of every saved record type that has any; a type's current version is the number of its steps.
class IMigratorRegistry {
public:
    virtual ~IMigratorRegistry() = default;
    virtual const std::map<const Type*, std::vector<MigrationStep>>& Methods() const = 0;
};

/// Finds every registered migrator class and makes one of each through the object creator, the first time the steps
/// are asked for: the creator may not be ready while the container is still filling the registry's services. A
/// migrator that cannot be made, or that names a record type that already has steps, is logged and left out, so that
/// the other records still load.
class MigratorRegistry : public Object, public IMigratorRegistry {
public:
    MigratorRegistry();
    ~MigratorRegistry() override;

    void Inject(Injector& inject) override;

    const std::map<const Type*, std::vector<MigrationStep>>& Methods() const override;

private:
    void Build() const;

    Velmora::Factory::IObjectCreator* _objectCreator = nullptr;
    mutable bool _built = false;
    /// The steps may call back into their migrator, so it lives as long as they do.
    mutable std::vector<std::unique_ptr<Object>> _migrators;
    mutable std::map<const Type*, std::vector<MigrationStep>> _methods;
};

}  // namespace Velmora::SaveProgress
