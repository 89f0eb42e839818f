/*
 * Stands in for the disk with one ordered map from path to text, on which reads, writes and
 * removals act directly. Folders are not stored: one exists only while some file has it as its
 * direct parent, so creating one does nothing and removing its last file makes it vanish. A
 * missing file is reported differently by each kind of read, as an empty optional, an exception or
 * a size of zero.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/device/file_system.h"
#include "engine/device/io_exception.h"

/// Files in memory, so that a fuzz target can run its readers thousands of times a second without touching the disk.
class MemoryFiles final : public Object, public IFileSystem {
public:
    bool Exists(const Path& path) const override { return files.contains(path) || IsDirectory(path); }
    // With only /a/b/c.json present, /a/b is a directory but /a is not.
    bool IsDirectory(const Path& path) const override {
        for (const auto& [file, text] : files)
            if (file.parent_path() == path) return true;
        return false;
    }
    std::optional<std::string> TryRead(const Path& path) const override {
        auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }
    std::string Read(const Path& path) const override {
        auto found = files.find(path);
        if (found == files.end()) throw IOException("no file " + path.string());
        return found->second;
    }
    void WriteAtomically(const Path& path, std::string_view text) override { files[path] = std::string(text); }
    // Indexing the map creates an empty text for an unknown path, so appending also creates the
    // file.
    void Append(const Path& path, std::string_view text) override { files[path] += text; }
    bool Remove(const Path& path) override { return files.erase(path) > 0; }
    bool RemoveAll(const Path& path) override {
        return std::erase_if(files, [&](const auto& file) { return file.first.native().starts_with(path.native()); });
    }
    void Rename(const Path& from, const Path& to) override {
        // The right side is evaluated first, so a missing source throws before an entry for the
        // target is made.
        files[to] = Read(from);
        files.erase(from);
    }
    void CreateDirectories(const Path&) override {}
    std::uintmax_t Size(const Path& path) const override {
        auto found = files.find(path);
        return found == files.end() ? 0 : found->second.size();
    }
    std::vector<Entry> List(const Path& folder) const override {
        std::vector<Entry> entries;
        for (const auto& [file, text] : files)
            if (file.parent_path() == folder) entries.push_back({file.filename().string(), false});
        return entries;
    }
    void InjectFault(FileFault, int, std::string) override {}
    void ClearFaults() override {}

    // Public so that a fuzz target can plant its input and clear up directly.
    std::map<Path, std::string> files;
};
