#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/json_fwd.h"

class Type;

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

}  // namespace Velmora::SaveProgress
