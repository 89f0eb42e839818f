/*
 * Keeps a single shared instance in a function-local static, which is initialized exactly once.
 */
#include "publisher-common/availability/unavailable.h"

namespace Corvane::Common::Availability {

const std::shared_ptr<const Unavailable>& Unavailable::Instance() {
    static const auto instance = std::make_shared<const Unavailable>();
    return instance;
}

}  // namespace Corvane::Common::Availability
