#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The device families the game can tell apart. The game is built and played on Linux but behaves as its phone build.
enum class RuntimePlatform { Android, IPhone, Editor, Linux };

/// What the running program knows of itself.
class IApplication {
public:
    virtual ~IApplication() = default;

    /// Three plain integers, "1.0.0": saves compare versions number by number.
    virtual const std::string& Version() const = 0;
    virtual RuntimePlatform Platform() const = 0;
    /// The store's name for the game: "com.fareloop.game".
    virtual const std::string& BundleId() const = 0;
    /// Tells one build from another in crash reports.
    virtual const std::string& BuildId() const = 0;
    bool IsEditor() const { return Platform() == RuntimePlatform::Editor; }
    bool IsMobile() const { return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::IPhone; }
    /// Whether debug tools are offered; one value for the run.
    virtual bool IsDebug() const = 0;
    /// The player's own folder: saves, preferences, platform settings and the outbox.
    virtual const std::filesystem::path& DataFolder() const = 0;
    /// The read-only `assets/` folder shipped with the program.
    virtual const std::filesystem::path& AssetsFolder() const = 0;
    /// Stays the same for this device and data folder from run to run.
    virtual const std::string& DeviceId() const = 0;
};

/// True for "X.Y.Z" with three plain decimal integers: no sign, no spaces, nothing after.
bool IsPlainVersion(std::string_view version);
