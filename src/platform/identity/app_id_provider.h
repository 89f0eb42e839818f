#pragma once

#include <functional>
#include <memory>
#include <string>

/// The publisher's identity plugin as the device offers it: asked for the installation's app-set id, it answers
/// later, exactly once, through one of the two callbacks, on any thread.
class IAppIdProvider {
public:
    using Answer = std::function<void(std::string)>;

    virtual ~IAppIdProvider() = default;
    virtual void GetAppId(Answer onSuccess, Answer onError) = 0;
};

namespace AppIdProvider {
/// Null when the device has no plugin.
IAppIdProvider* Current();
/// Replaces the plugin; null removes it.
void Install(std::unique_ptr<IAppIdProvider> provider);
}  // namespace AppIdProvider

/// The plugin's stand-in on this machine: it answers the device id in the next frame, on the main thread.
class LocalAppIdProvider final : public IAppIdProvider {
public:
    void GetAppId(Answer onSuccess, Answer onError) override;
};
