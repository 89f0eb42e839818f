/*
 * Reports a known "no": both answers are false, so IsUndefined is what tells it apart from
 * Undefined.
 */
#pragma once

#include <memory>
#include "publisher-common/availability/available.h"

namespace Corvane::Common::Availability {

class Unavailable final : public IAvailability {
public:
    static const std::shared_ptr<const Unavailable>& Instance();
    bool IsUndefined() const override { return false; }
    bool IsAvailable() const override { return false; }
};

}  // namespace Corvane::Common::Availability
