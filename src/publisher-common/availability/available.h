#pragma once

#include <memory>

namespace Corvane::Common::Availability {

/// Whether something can be used now, or whether that is not known.
class IAvailability {
public:
    virtual ~IAvailability() = default;
    virtual bool IsUndefined() const = 0;
    virtual bool IsAvailable() const = 0;
};

class Available final : public IAvailability {
public:
    static const std::shared_ptr<const Available>& Instance();
    bool IsUndefined() const override { return false; }
    bool IsAvailable() const override { return true; }
};

}  // namespace Corvane::Common::Availability
