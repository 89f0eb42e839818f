/*
 * Defines the expiry question and its constant "yes" answer, which holds no state and so can be
 * shared.
 */
#pragma once

#include <memory>

namespace Corvane::Common::Expiration {

/// Whether something has run out.
class IExpiration {
public:
    virtual ~IExpiration() = default;
    virtual bool IsExpired() const = 0;
};

class Expired final : public IExpiration {
public:
    static const std::shared_ptr<const Expired>& Instance();
    bool IsExpired() const override { return true; }
};

}  // namespace Corvane::Common::Expiration
