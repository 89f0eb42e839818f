#pragma once

#include <cstdint>
#include <filesystem>
#include <set>

#include "engine/core/object.h"
#include "engine/device/outbox.h"

class IFileSystem;

/// The outbox as files: `<folder>/<service>.jsonl`. A file that grows past the cap keeps only its newer half, so a long
/// run cannot fill the disk and the latest calls are always there to read.
class FileOutbox final : public Object, public IOutbox {
public:
    static constexpr std::uintmax_t DefaultCapBytes = 4 * 1024 * 1024;

    FileOutbox(IFileSystem& files, std::filesystem::path folder, std::uintmax_t capBytes = DefaultCapBytes);

    void Record(std::string_view service, const JsonValue& call) override;

    std::filesystem::path FileOf(std::string_view service) const;

private:
    void Trim(const std::filesystem::path& file);

    IFileSystem& _files;
    std::filesystem::path _folder;
    std::uintmax_t _capBytes;
    /// Services whose last call could not be written; only the first of a spell is logged.
    std::set<std::string> _missing;
};
