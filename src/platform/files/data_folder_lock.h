#pragma once

#include <filesystem>

/// Holds the data folder for one running game, so that a second game on the same folder refuses to start rather than
/// write the same saves at the same time. The lock is the operating system's, on a small file in the folder: it ends
/// with the process however the process ends, so a game that was killed never keeps the next one out.
class DataFolderLock {
public:
    static constexpr const char* FileName = "fareloop.lock";

    /// Throws `IOException` saying so when another game holds the folder. A folder whose lock file cannot be made (a
    /// read-only one, say) is logged and played without the lock: nothing can be written there anyway.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    bool IsHeld() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};
