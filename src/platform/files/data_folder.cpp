/*
 * Tries each source of a base folder in turn without creating anything, and ends in an
 * `IOException` when neither the environment nor the user database gives a home.
 */
#include "platform/files/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/device/io_exception.h"

namespace fs = std::filesystem;

namespace DataFolder {

fs::path Resolve(const std::optional<fs::path>& given) {
    if (given && !given->empty()) return fs::absolute(*given).lexically_normal();

    // The base directory rules say a relative value is to be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "fareloop";

    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    // Checked again because the user database may have no entry for this user, or one with an
    // empty home.
    if (!home || !*home) throw IOException("Could not find the home folder for the data folder; pass --data-dir.");
    return fs::path(home) / ".local" / "share" / "fareloop";
}

}  // namespace DataFolder
