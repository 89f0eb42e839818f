/*
 * Creates the shared instance on first use and returns the same pointer from then on.
 */
#include "publisher-common/availability/undefined.h"

namespace Corvane::Common::Availability {

const std::shared_ptr<const Undefined>& Undefined::Instance() {
    static const auto instance = std::make_shared<const Undefined>();
    return instance;
}

}  // namespace Corvane::Common::Availability
