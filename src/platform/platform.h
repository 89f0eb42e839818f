#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class DataFolderLock;

/// Puts the device under the engine: the application, the files, the preference store, the web, the platform
/// settings and the outbox, all rooted in one data folder, and the local stand-ins of the outside SDKs (identity,
/// event analytics, attribution, crash reports, push messaging). One exists at a time, for the whole run; it takes the
/// parts away again when it ends, writing the preferences first. It holds its data folder for the whole run: a second
/// platform on the same folder, in this process or another, refuses to start.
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

    /// Throws for a version that is not three plain integers, a data folder that cannot be made, or one that another
    /// game is using; then nothing in the folder has changed and the device is as it was.
    explicit Platform(const Options& options);
    Platform(const Platform&) = delete;
    ~Platform();

private:
    /// Released last, once the preferences are written.
    std::unique_ptr<DataFolderLock> _lock;
};
