#pragma once

#include <optional>

#include "engine/json/json_fwd.h"

namespace Velmora::SaveProgress {

/// Decides one member of a merge itself, for members that carry a `Custom` merge rule. Implementations are registered
/// classes; the merger makes one of each, with its services filled, and keeps it.
class IFieldMerger {
public:
    virtual ~IFieldMerger() = default;
    /// Either side may be missing; none in return removes the member.
    virtual std::optional<JsonValue> Merge(const JsonValue* future, const JsonValue* backup) = 0;
};

}  // namespace Velmora::SaveProgress
