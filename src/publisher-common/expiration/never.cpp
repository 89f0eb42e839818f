/*
 * Builds the shared instance once, on first use, and returns it by reference.
 */
#include "publisher-common/expiration/never.h"

namespace Corvane::Common::Expiration {

const std::shared_ptr<const Never>& Never::Instance() {
    static const auto instance = std::make_shared<const Never>();
    return instance;
}

}  // namespace Corvane::Common::Expiration
