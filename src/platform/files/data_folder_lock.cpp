/*
 * Takes an exclusive lock on a file in the data folder at construction and keeps the descriptor
 * open for the object's life, since closing it is what gives the lock up.
 */
#include "platform/files/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/device/io_exception.h"

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    // Not inherited by programs the game starts: they must not keep the folder after the game has ended.
    _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        Log::Warning("Could not make the lock file '{}' ({}); another game on this data folder would not be noticed.",
                     file.string(), std::strerror(errno));
        return;
    }
    int result;
    // A busy lock fails at once instead of waiting; only an interruption by a signal is tried
    // again.
    do result = ::flock(_descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return;

    // Saved because `close` may change `errno`. The descriptor is closed here because no
    // destructor runs after a constructor that throws.
    const int error = errno;
    ::close(_descriptor);
    _descriptor = -1;
    if (error == EWOULDBLOCK)
        throw IOException(
            fmt::format("Another game is already running on the data folder '{}'; close it first.", folder.string()));
    Log::Warning("Could not lock the data folder '{}' ({}); another game on it would not be noticed.", folder.string(),
                 std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);
}
