/*
 * Returns one shared instance, created on the first call and kept in a static.
 */
#include "publisher-common/expiration/expired.h"

namespace Corvane::Common::Expiration {

const std::shared_ptr<const Expired>& Expired::Instance() {
    static const auto instance = std::make_shared<const Expired>();
    return instance;
}

}  // namespace Corvane::Common::Expiration
