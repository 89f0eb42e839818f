#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/exceptions.h"
#include "engine/json/json_fwd.h"

/// An asset that is missing, is not valid JSON, or lacks what its reader needs. The message names the file and, where
/// there is one, the member.
struct AssetException : Exception {
    using Exception::Exception;
};

/// One JSON document from `assets/`, shared read-only by everyone who loaded it.
class Asset {
public:
    using Json = JsonValue;

    Asset(std::string path, std::filesystem::path file, Json root);
    ~Asset();

    /// As it was asked for: "configs/ConfigCollection".
    const std::string& Path() const { return _path; }
    const std::filesystem::path& File() const { return _file; }
    const Json& Root() const { return *_root; }

    /// The member at a path of names and indices, "tasks[2].name"; throws naming the file and the member when any step
    /// of it is missing.
    const Json& Member(std::string_view member) const;
    const Json* FindMember(std::string_view member) const;

    /// Throws an `AssetException` about a member of this asset: "'assets/x.json', member 'tasks[2]': <problem>".
    [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;

private:
    std::string _path;
    std::filesystem::path _file;
    std::unique_ptr<const Json> _root;
};
