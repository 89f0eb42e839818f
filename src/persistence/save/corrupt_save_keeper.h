#pragma once

#include <filesystem>
#include <string>

namespace Velmora::Auth {
class IAuthManager;
}

namespace Velmora::SaveProgress {

/// Keeps the bytes of a save file that cannot be read as a save beside it, as "<Key>.json.corrupt", before the key
/// starts afresh and its file is rewritten. An earlier copy is never replaced: later ones are numbered
/// "<Key>.json.corrupt.1", "<Key>.json.corrupt.2" and so on. The save folder never reads these files back.
class CorruptSaveKeeper {
public:
    explicit CorruptSaveKeeper(Velmora::Auth::IAuthManager* authManager) : _authManager(authManager) {}

    /// False, with a line in the log, when the copy could not be made or the key is not a plain file name.
    bool Keep(const std::string& key, const std::string& bytes) const;

    /// The current account's save folder: the same folder the local storage reads and writes.
    std::filesystem::path SaveFolder() const;

private:
    Velmora::Auth::IAuthManager* _authManager;
};

}  // namespace Velmora::SaveProgress
