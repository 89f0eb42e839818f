/*
 * Gives the constant "no" answer to the expiry question, the stateless counterpart of Expired.
 */
#pragma once

#include <memory>
#include "publisher-common/expiration/expired.h"

namespace Corvane::Common::Expiration {

class Never final : public IExpiration {
public:
    static const std::shared_ptr<const Never>& Instance();
    bool IsExpired() const override { return false; }
};

}  // namespace Corvane::Common::Expiration
