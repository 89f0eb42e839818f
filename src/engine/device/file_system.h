#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Failures a test can make the file system suffer, to see that nothing is lost when the device misbehaves.
enum class FileFault {
    /// The disk fills up halfway through writing the new content.
    DiskFull,
    /// The new content cannot be flushed to the disk.
    SyncFails,
    /// The finished temporary file cannot take the place of the old one.
    RenameFails,
};

/// The device's files. Every failure is an `IOException` naming the file.
class IFileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystem() = default;

    virtual bool Exists(const Path& path) const = 0;
    virtual bool IsDirectory(const Path& path) const = 0;
    /// The whole file; nothing when it does not exist.
    virtual std::optional<std::string> TryRead(const Path& path) const = 0;
    /// Throws when the file does not exist or cannot be read.
    virtual std::string Read(const Path& path) const = 0;

    /// Replaces the file's content as one step: the text goes to a temporary file beside it, which is flushed to the
    /// disk and then renamed over the old one. Whatever fails, the file holds either its old content or the new, and no
    /// temporary file is left behind. Missing parent folders are made.
    virtual void WriteAtomically(const Path& path, std::string_view text) = 0;
    /// Adds to the end of the file, making it when it does not exist. Not atomic: for logs and outboxes.
    virtual void Append(const Path& path, std::string_view text) = 0;
    /// False when there was nothing to remove.
    virtual bool Remove(const Path& path) = 0;
    /// A folder and everything in it; false when there was nothing.
    virtual bool RemoveAll(const Path& path) = 0;
    /// Moves a file or folder, replacing a file at `to`.
    virtual void Rename(const Path& from, const Path& to) = 0;
    virtual void CreateDirectories(const Path& path) = 0;
    /// The size in bytes; 0 when the file does not exist.
    virtual std::uintmax_t Size(const Path& path) const = 0;

    struct Entry {
        std::string name;
        bool isDirectory = false;
    };
    /// The entries of a folder, sorted by name so that every run sees them in one order; empty when it does not exist.
    virtual std::vector<Entry> List(const Path& folder) const = 0;

    /// Makes the next `times` operations of that kind fail (-1: all of them until `ClearFaults`), for files whose path
    /// contains `pathPart` (empty: any file). For tests.
    virtual void InjectFault(FileFault fault, int times = 1, std::string pathPart = {}) = 0;
    virtual void ClearFaults() = 0;
};
