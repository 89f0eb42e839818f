#pragma once

#include <filesystem>
#include <optional>

/// Where the player's files live: the folder given on the command line, else `$XDG_DATA_HOME/fareloop`, else
/// `~/.local/share/fareloop`.
namespace DataFolder {

/// The folder as an absolute path; it is not made here.
std::filesystem::path Resolve(const std::optional<std::filesystem::path>& given = std::nullopt);

}  // namespace DataFolder
