/*
 * Does the file work through POSIX calls and `std::filesystem`, and turns failures into an
 * `IOException` that names the path and the system's reason; the plain queries answer false or 0
 * instead. Whole files are replaced by way of a temporary file renamed over the target. Writing
 * and renaming also ask `Strikes` whether an injected fault applies, and such a fault leaves by
 * the same way as a real error. The fault list is shared between threads under its mutex.
 */
#include "platform/files/local_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/std.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/device/io_exception.h"

namespace fs = std::filesystem;

namespace {

// The error number comes in as an argument, so building the message cannot disturb it.
// `[[noreturn]]` lets callers such as `Read` end without a return.
[[noreturn]] void Fail(std::string_view what, const fs::path& path, int error) {
    throw IOException(fmt::format("Could not {} '{}': {}", what, path.string(), std::strerror(error)));
}

[[noreturn]] void Fail(std::string_view what, const fs::path& path, const std::error_code& error) {
    throw IOException(fmt::format("Could not {} '{}': {}", what, path.string(), error.message()));
}

/// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    // Two owners of one descriptor would close it twice, and the second close could hit another
    // file opened since under the same number.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

/// Writes all of `text`, going on after interruptions and short writes. Returns 0 or the error.
int WriteAll(int fd, std::string_view text) {
    // If the system takes 5 of 12 bytes, the next round offers the remaining 7.
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(size_t(written));
    }
    return 0;
}

// Makes a rename durable by syncing the folder that holds the name. An empty folder comes from a
// bare file name and stands for the current one.
void SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Not every file system lets a folder be synced; the rename itself has happened either way.
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

bool LocalFileSystem::Exists(const Path& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

bool LocalFileSystem::IsDirectory(const Path& path) const {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> LocalFileSystem::TryRead(const Path& path) const {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // ENOTDIR means that something earlier in the path is a file, so the target cannot exist
        // either and counts as missing.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path, errno);
    }
    struct stat info {};
    // Opening a folder for reading succeeds, so it is turned away here rather than at the first
    // read.
    if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) Fail("read", path, EISDIR);

    std::string text;
    char buffer[64 * 1024];
    while (true) {
        ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail("read", path, errno);
        }
        if (count == 0) break;
        text.append(buffer, size_t(count));
    }
    return text;
}

std::string LocalFileSystem::Read(const Path& path) const {
    if (auto text = TryRead(path)) return std::move(*text);
    Fail("read", path, ENOENT);
}

// The order matters: the text is written and synced under the temporary name before the rename.
// Renaming first could leave the target's name on incomplete content after a power cut. Until the
// rename, each failure leaves the old target untouched.
void LocalFileSystem::WriteAtomically(const Path& path, std::string_view text) {
    Path folder = path.parent_path();
    if (!folder.empty()) CreateDirectories(folder);

    // Beside the target, so that the rename stays on one file system; the name is unique within this process and
    // carries the process id so that two runs on one folder do not share it.
    Path temporary = path;
    temporary += fmt::format(".tmp-{}-{}", ::getpid(), ++_temporaryCount);

    // The callers' `errno` is copied into `error` before `unlink` can change it.
    auto abandon = [&](std::string_view what, int error) {
        ::unlink(temporary.c_str());
        Fail(what, path, error);
    };

    // O_EXCL refuses a temporary file that already exists. A failure here does not go through
    // `abandon`, as there is no file of ours to delete.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) Fail("write", path, errno);

    int error = 0;
    if (Strikes(FileFault::DiskFull, path)) {
        // Half the text reaches the disk, then there is no room left.
        WriteAll(fd.Get(), text.substr(0, text.size() / 2));
        error = ENOSPC;
    } else {
        error = WriteAll(fd.Get(), text);
    }
    if (error) abandon("write", error);

    if (Strikes(FileFault::SyncFails, path)) abandon("flush", EIO);
    if (::fsync(fd.Get()) != 0) abandon("flush", errno);
    // `close` can still report a failed write, so it is checked. `Release` comes first so that the
    // destructor does not close the descriptor again.
    if (::close(fd.Release()) != 0) abandon("write", errno);

    if (Strikes(FileFault::RenameFails, path)) abandon("replace", EACCES);
    if (::rename(temporary.c_str(), path.c_str()) != 0) abandon("replace", errno);
    SyncFolder(folder);
}

// Writes in place at the end of the file, with neither a temporary file nor a sync, so the
// guarantee of `WriteAtomically` does not hold here.
void LocalFileSystem::Append(const Path& path, std::string_view text) {
    Path folder = path.parent_path();
    if (!folder.empty()) CreateDirectories(folder);
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (fd.Get() < 0) Fail("append to", path, errno);
    if (Strikes(FileFault::DiskFull, path)) Fail("append to", path, ENOSPC);
    if (int error = WriteAll(fd.Get(), text)) Fail("append to", path, error);
}

// True when a file was removed, false when there was none; other failures throw.
bool LocalFileSystem::Remove(const Path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    Fail("remove", path, errno);
}

bool LocalFileSystem::RemoveAll(const Path& path) {
    std::error_code error;
    auto count = fs::remove_all(path, error);
    if (error) Fail("remove", path, error);
    return count > 0;
}

void LocalFileSystem::Rename(const Path& from, const Path& to) {
    // The short circuit makes one move use up one fault at most, even when both paths match.
    if (Strikes(FileFault::RenameFails, to) || Strikes(FileFault::RenameFails, from)) Fail("move", from, EACCES);
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("move", from, errno);
}

void LocalFileSystem::CreateDirectories(const Path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error);
}

std::uintmax_t LocalFileSystem::Size(const Path& path) const {
    std::error_code error;
    auto size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::vector<IFileSystem::Entry> LocalFileSystem::List(const Path& folder) const {
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back({it->path().filename().string(), it->is_directory()});
    // A missing folder gives an empty list. An error while stepping ends the loop and is thrown
    // here, so a partial list is not returned.
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error);
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

void LocalFileSystem::InjectFault(FileFault fault, int times, std::string pathPart) {
    std::lock_guard lock(_faultsMutex);
    _faults.push_back({fault, times, std::move(pathPart)});
}

void LocalFileSystem::ClearFaults() {
    std::lock_guard lock(_faultsMutex);
    _faults.clear();
}

bool LocalFileSystem::Strikes(FileFault fault, const Path& path) {
    std::lock_guard lock(_faultsMutex);
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        if (it->fault != fault || path.string().find(it->pathPart) == std::string::npos) continue;
        // With `times` 2, the first strike leaves 1 and the second erases the entry. A count of 0
        // or less is not counted down and lasts until `ClearFaults`. The return follows at once
        // because erasing invalidates the iterator.
        if (it->times > 0 && --it->times == 0) _faults.erase(it);
        return true;
    }
    return false;
}
