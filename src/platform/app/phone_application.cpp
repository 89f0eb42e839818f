#include "platform/app/phone_application.h"

#include <unistd.h>

#include <fmt/format.h>

#include <fstream>

#include "engine/core/exceptions.h"

#ifndef FARELOOP_VERSION
#error "The build names the application's version."
#endif

namespace fs = std::filesystem;

namespace {

/// 64-bit FNV-1a: stable across runs and builds, unlike std::hash.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325) {
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

/// A device id in the shape of a GUID, derived from the machine and the data folder so that it stays the same from
/// run to run without revealing either.
std::string MakeDeviceId(const fs::path& dataFolder) {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    std::string seed = fmt::format("fareloop-device|{}|{}", machine, dataFolder.string());
    std::uint64_t high = Fnv1a(seed), low = Fnv1a(seed, high ^ 0x9e3779b97f4a7c15);
    std::string hex = fmt::format("{:016x}{:016x}", high, low);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

}  // namespace

const std::string& PhoneApplication::BuildVersion() {
    static const std::string version = FARELOOP_VERSION;
    return version;
}

const std::string& PhoneApplication::BundleId() const {
    static const std::string bundle = "com.fareloop.game";
    return bundle;
}

fs::path PhoneApplication::ExecutableFolder() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : executable.parent_path();
}

PhoneApplication::PhoneApplication(Options options)
    : _version(std::move(options.version)),
      _debug(options.debug),
      _dataFolder(std::move(options.dataFolder)),
      _assetsFolder(std::move(options.assetsFolder)) {
    if (_version.empty()) _version = BuildVersion();
    if (_assetsFolder.empty()) _assetsFolder = ExecutableFolder() / "assets";
    // Saves compare versions number by number; anything else would read as an older version and roll them back.
    if (!IsPlainVersion(_version))
        throw ArgumentException(
            fmt::format("The application version '{}' is not three plain integers like 1.0.0.", _version));
    _deviceId = MakeDeviceId(_dataFolder);
    _buildId = fmt::format("fareloop-{}", BuildVersion());
}
