#include "persistence/save/corrupt_save_keeper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "persistence/accounts/auth_interfaces.h"
#include "persistence/save/save_file_format.h"

namespace Velmora::SaveProgress {

namespace {

using Format = SaveFileFormat;

constexpr int MaxCopies = 1000;

/// A key read from the save folder names a file in it; anything that could lead elsewhere is refused.
bool IsPlainKey(const std::string& key) {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string::npos || key.find('\0') != std::string::npos)
        return false;
    for (std::size_t start = 0; start <= key.size();) {
        std::size_t end = key.find('/', start);
        if (end == std::string::npos) end = key.size();
        if (key.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

/// An account name from outside may hold separators: escaped, it stays one folder name inside the data folder.
std::string EscapeFolderPart(const std::string& part) {
    std::string escaped;
    for (char c : part) {
        if (c == '/')
            escaped += "%2F";
        else if (c == '\\')
            escaped += "%5C";
        else if (c == '\0')
            escaped += "%00";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace

std::filesystem::path CorruptSaveKeeper::SaveFolder() const {
    Velmora::Auth::IAuthProvider* provider = _authManager ? _authManager->CurrentProvider() : nullptr;
    if (!provider && _authManager) provider = &_authManager->GuestProvider();
    std::string account =
        provider ? EscapeFolderPart(provider->Id()) + "." + EscapeFolderPart(provider->PlayerId()) : "Guest.Guest";
    return Device::Application().DataFolder() / (std::string(Format::SaveFolderName) + "." + account);
}

bool CorruptSaveKeeper::Keep(const std::string& key, const std::string& bytes) const {
    std::string fileName = key + Format::SaveFileExtension;
    if (!IsPlainKey(key)) {
        Log::Error("[SaveProgress] The save key '{}' is not a file name; its unreadable bytes are not copied.", key);
        return false;
    }
    try {
        IFileSystem& files = Device::Files();
        std::filesystem::path folder = SaveFolder();
        std::filesystem::path copy = folder / (fileName + Format::CorruptFileSuffix);
        for (int number = 1; files.Exists(copy) && number <= MaxCopies; number++)
            copy = folder / fmt::format("{}{}.{}", fileName, Format::CorruptFileSuffix, number);
        if (files.Exists(copy)) throw std::runtime_error("too many earlier copies");
        files.WriteAtomically(copy, bytes);
        Log::Warning("[SaveProgress] Kept the unreadable bytes of '{}' as '{}'.", fileName, copy.filename().string());
        return true;
    } catch (const std::exception& error) {
        Log::Error("[SaveProgress] Could not keep the unreadable bytes of '{}': {}", fileName, error.what());
        return false;
    }
}

}  // namespace Velmora::SaveProgress
