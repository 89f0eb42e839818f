#include "platform/outbox/file_outbox.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/device/file_system.h"
#include "engine/device/secrets.h"

using Json = nlohmann::ordered_json;

namespace {

Json WithoutSecrets(const Json& value) {
    if (value.is_object()) {
        Json result = Json::object();
        for (const auto& [name, member] : value.items())
            if (!Secrets::IsSecretName(name)) result[name] = WithoutSecrets(member);
        return result;
    }
    if (value.is_array()) {
        Json result = Json::array();
        for (const auto& element : value) result.push_back(WithoutSecrets(element));
        return result;
    }
    return value;
}

bool IsServiceName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '-') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

}  // namespace

FileOutbox::FileOutbox(IFileSystem& files, std::filesystem::path folder, std::uintmax_t capBytes)
    : _files(files), _folder(std::move(folder)), _capBytes(capBytes) {}

std::filesystem::path FileOutbox::FileOf(std::string_view service) const {
    // The name becomes a file name: nothing that could climb out of the folder.
    if (!IsServiceName(service))
        throw ArgumentException(
            fmt::format("'{}' is not an outbox name: use lower-case letters, digits and dashes.", service));
    return _folder / fmt::format("{}.jsonl", service);
}

void FileOutbox::Record(std::string_view service, const JsonValue& call) {
    auto file = FileOf(service);
    std::string line = WithoutSecrets(call).dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    try {
        _files.Append(file, line);
        if (_files.Size(file) > _capBytes) Trim(file);
        if (_missing.erase(std::string(service)) && _missing.empty()) Log::Info("The outbox notes every call again.");
    } catch (const std::exception& error) {
        // What the stand-ins note is for looking at; losing a line must not stop the game, nor fill the log while
        // the disk stays full.
        const bool first = _missing.empty();
        if (_missing.insert(std::string(service)).second && first)
            Log::Warning("The outbox '{}' missed a call, and misses calls until it can write again. {}", service,
                         error.what());
    }
}

void FileOutbox::Trim(const std::filesystem::path& file) {
    std::string text = _files.Read(file);
    if (text.size() <= _capBytes) return;
    // Whole lines only: from the first line that starts in the newer half.
    size_t newline = text.find('\n', text.size() - _capBytes / 2 - 1);
    _files.WriteAtomically(file, newline == std::string::npos ? std::string() : text.substr(newline + 1));
}
