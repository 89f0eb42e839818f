#pragma once

#include <optional>
#include <string>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"

class IApplicationIdentityManager {
public:
    virtual ~IApplicationIdentityManager() = default;
    /// The installation's identity for ads, analytics, crash reports and table experiments; none until start-up has
    /// obtained one.
    virtual const std::optional<std::string>& CUID() const = 0;
};

/// Asks the publisher's identity library once at start-up and keeps the answer for the run. Its start-up entry comes
/// before those of the services that read the identity.
class ApplicationIdentityManager final : public Object, public IInitializableAsync, public IApplicationIdentityManager {
public:
    Task<> Initialize() override;
    const std::optional<std::string>& CUID() const override { return _cuid; }

private:
    std::optional<std::string> _cuid;
};
