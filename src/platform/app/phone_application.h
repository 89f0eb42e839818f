#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/device/application.h"

/// The running game as it describes itself: the phone build (not the editor, which several services treat as a
/// place to do nothing), at a version of three plain integers.
class PhoneApplication final : public Object, public IApplication {
public:
    /// The version the build was made with.
    static const std::string& BuildVersion();

    struct Options {
        std::filesystem::path dataFolder;
        /// Empty: the build's. Anything but three plain integers is an `ArgumentException`.
        std::string version;
        bool debug = false;
        /// Empty: `assets/` beside the executable.
        std::filesystem::path assetsFolder;
    };

    explicit PhoneApplication(Options options);

    const std::string& Version() const override { return _version; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
    const std::string& BundleId() const override;
    const std::string& BuildId() const override { return _buildId; }
    bool IsDebug() const override { return _debug; }
    const std::filesystem::path& DataFolder() const override { return _dataFolder; }
    const std::filesystem::path& AssetsFolder() const override { return _assetsFolder; }
    const std::string& DeviceId() const override { return _deviceId; }

    /// The folder of the running program.
    static std::filesystem::path ExecutableFolder();

private:
    std::string _version;
    bool _debug;
    std::filesystem::path _dataFolder;
    std::filesystem::path _assetsFolder;
    std::string _deviceId;
    std::string _buildId;
};
