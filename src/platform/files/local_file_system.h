#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/object.h"
#include "engine/device/file_system.h"

/// The device's own disk, through the operating system. Atomic replacement syncs the file and its folder, so a power
/// cut leaves the old content or the new. It may be used from more than one thread at once.
class LocalFileSystem final : public Object, public IFileSystem {
public:
    bool Exists(const Path& path) const override;
    bool IsDirectory(const Path& path) const override;
    std::optional<std::string> TryRead(const Path& path) const override;
    std::string Read(const Path& path) const override;

    void WriteAtomically(const Path& path, std::string_view text) override;
    void Append(const Path& path, std::string_view text) override;
    bool Remove(const Path& path) override;
    bool RemoveAll(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
    void CreateDirectories(const Path& path) override;
    std::uintmax_t Size(const Path& path) const override;
    std::vector<Entry> List(const Path& folder) const override;

    void InjectFault(FileFault fault, int times = 1, std::string pathPart = {}) override;
    void ClearFaults() override;

private:
    struct Fault {
        FileFault fault;
        int times;
        std::string pathPart;
    };

    /// True when an injected fault of that kind applies to the path now; uses it up.
    bool Strikes(FileFault fault, const Path& path);

    std::mutex _faultsMutex;
    std::vector<Fault> _faults;
    std::atomic<int> _temporaryCount = 0;
};
