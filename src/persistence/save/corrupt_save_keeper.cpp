/*
 * Saves the bytes of an unreadable save file as a separate copy in the account's save folder,
 * under a name that no earlier copy holds. Keep reports success as a bool and logs either outcome.
 */
#include "persistence/save/corrupt_save_keeper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "persistence/accounts/auth_interfaces.h"
#include "persistence/save/progress_utility.h"
#include "persistence/save/save_file_format.h"

namespace Velmora::SaveProgress {

namespace {

using Format = SaveFileFormat;

constexpr int MaxCopies = 1000;

}  // namespace

std::filesystem::path CorruptSaveKeeper::SaveFolder() const {
    Velmora::Auth::IAuthProvider* provider = _authManager ? _authManager->CurrentProvider() : nullptr;
    // With no current provider the guest's folder is used; the fixed folder name below serves only
    // when there is no auth manager.
    if (!provider && _authManager) provider = &_authManager->GuestProvider();
    if (!provider) return Device::Application().DataFolder() / (std::string(Format::SaveFolderName) + ".Guest.Guest");
    return ProgressUtility::GetSaveFolderPath(*provider);
}

bool CorruptSaveKeeper::Keep(const std::string& key, const std::string& bytes) const {
    std::string fileName = key + Format::SaveFileExtension;
    // The key becomes part of a path, so one that is not a plain file name is refused before any
    // path is built from it.
    if (!ProgressUtility::IsSafeKey(key)) {
        Log::Error("[SaveProgress] The save key '{}' is not a file name; its unreadable bytes are not copied.", key);
        return false;
    }
    try {
        IFileSystem& files = Device::Files();
        std::filesystem::path folder = SaveFolder();
        std::filesystem::path copy = folder / (fileName + Format::CorruptFileSuffix);
        // Tries the plain name first, then the endings .1, .2 and so on up to .1000, so earlier
        // copies are not overwritten.
        for (int number = 1; files.Exists(copy) && number <= MaxCopies; number++)
            copy = folder / fmt::format("{}{}.{}", fileName, Format::CorruptFileSuffix, number);
        // The loop can also end because the numbers ran out, with the last name taken; the throw
        // turns that into the logged failure below.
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
