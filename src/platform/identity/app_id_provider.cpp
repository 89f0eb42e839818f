/*
 * Keeps the one installed identity provider for the process and supplies a local one that answers
 * with the device's id.
 */
#include "platform/identity/app_id_provider.h"

#include "engine/async/main_thread.h"
#include "engine/device/application.h"
#include "engine/device/device.h"

namespace {

std::unique_ptr<IAppIdProvider>& Installed() {
    static std::unique_ptr<IAppIdProvider> provider;
    return provider;
}

}  // namespace

IAppIdProvider* AppIdProvider::Current() {
    return Installed().get();
}

// Assigning destroys the previous provider, so pointers taken from Current before this call no
// longer hold.
void AppIdProvider::Install(std::unique_ptr<IAppIdProvider> provider) {
    Installed() = std::move(provider);
}

// The callbacks move into the posted task, so neither runs before this call returns.
void LocalAppIdProvider::GetAppId(Answer onSuccess, Answer onError) {
    MainThread::Post([onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (Device::HasApplication())
            onSuccess(Device::Application().DeviceId());
        else
            onError("The device does not know itself.");
    });
}
