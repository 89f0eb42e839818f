/*
 * Hands out one shared immutable object, built on the first call even when threads race.
 */
#include "publisher-common/availability/available.h"

namespace Corvane::Common::Availability {

const std::shared_ptr<const Available>& Available::Instance() {
    static const auto instance = std::make_shared<const Available>();
    return instance;
}

}  // namespace Corvane::Common::Availability
