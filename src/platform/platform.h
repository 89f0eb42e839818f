#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Puts the device under the engine: the application, the files, the preference store, the web, the platform
/// settings and the outbox, all rooted in one data folder, and the local stand-ins of the outside SDKs (identity,
/// event analytics, attribution, crash reports, push messaging). One exists at a time, for the whole run; it takes the
/// parts away again when it ends, writing the preferences first.
class Platform {
public:
    struct Options {
        /// Empty: the default data folder.
        std::optional<std::filesystem::path> dataFolder;
        /// Empty: the build's version.
        std::string version;
        bool debug = false;
        /// Empty: `assets/` beside the executable.
        std::filesystem::path assetsFolder;
    };

    /// Throws for a version that is not three plain integers, or a data folder that cannot be made.
    explicit Platform(const Options& options);
    Platform(const Platform&) = delete;
    ~Platform();
};
