#include "publisher-common/identity/regular_identity.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"

namespace Corvane::Application::Identity {

using Common::Async::Operations::OperationResult;

namespace {

std::string NewUuid() {
    std::random_device entropy;
    RandomGenerator random((std::uint64_t(entropy()) << 32) ^ entropy());
    std::uint64_t high = random.Next(), low = random.Next();
    high = (high & ~0xF000ull) | 0x4000ull;                // version 4
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);  // RFC 4122 variant
    std::string hex = fmt::format("{:016x}{:016x}", high, low);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

}  // namespace

std::string RegularIdentity::DeviceUniqueIdentifier() {
    IPreferences& preferences = Device::Preferences();
    std::string stored = preferences.GetString(PreferenceKey);
    if (stored.empty()) {
        stored = NewUuid();
        preferences.SetString(PreferenceKey, stored);
        preferences.Save();
    }
    return stored;
}

Task<IdentityResult> RegularIdentity::RequestAsync(CancellationToken, TimeSpan) {
    co_return std::make_shared<const OperationResult<std::string>>(DeviceUniqueIdentifier(), true, std::string());
}

}  // namespace Corvane::Application::Identity
