#include "publisher-common/paths.h"

#include <algorithm>
#include <filesystem>

namespace Corvane::Common {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string Paths::Normalize(std::string_view path) {
    std::string forward(path);
    std::ranges::replace(forward, '\\', '/');
    return std::string(TrimBlanks(forward));
}

std::string Paths::Combine(std::string_view first, std::string_view second) {
    return Combine({first, second});
}

std::string Paths::Combine(std::initializer_list<std::string_view> paths) {
    std::filesystem::path joined;
    for (std::string_view each : paths) joined /= std::filesystem::path(std::string(each));
    return Normalize(joined.generic_string());
}

std::optional<std::string> Paths::GetDirectoryName(std::string_view path) {
    const std::filesystem::path normalized(Normalize(path));
    if (normalized.empty() || normalized == normalized.root_path()) return std::nullopt;
    return normalized.parent_path().generic_string();
}

std::string Paths::GetFileName(std::string_view path) {
    return std::string(TrimBlanks(std::filesystem::path(Normalize(path)).filename().generic_string()));
}

}  // namespace Corvane::Common
