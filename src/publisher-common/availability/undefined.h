/*
 * Reports missing knowledge: IsAvailable is false here too, so that answer means "no" only when
 * IsUndefined is false.
 */
#pragma once

#include <memory>
#include "publisher-common/availability/available.h"

namespace Corvane::Common::Availability {

class Undefined final : public IAvailability {
public:
    static const std::shared_ptr<const Undefined>& Instance();
    bool IsUndefined() const override { return true; }
    bool IsAvailable() const override { return false; }
};

}  // namespace Corvane::Common::Availability
