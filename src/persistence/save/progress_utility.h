#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Auth {
class IAuthProvider;
}

namespace Velmora::SaveProgress {

/// Where save files live and how their names turn into keys: "Wallet.json" is the key "Wallet", "Wallet.json.bak"
/// its backup "Wallet.bak", "Achievement/first_ride.json" the key "Achievement/first_ride".
class ProgressUtility {
public:
    static constexpr const char* SAVE_FOLDER_NAME = "Saves";
    static constexpr const char* SAVE_FILE_EXTENSION = ".json";

    /// The save folder of the builds before accounts: the data folder's "Saves".
    static std::filesystem::path LegacySaveDirectory();
    /// The data folder's "Saves.<provider id>.<player id>", both escaped so that neither can leave the data folder.
    static std::filesystem::path GetSaveFolderPath(const Velmora::Auth::IAuthProvider& provider);
    /// '%', '/', '\' and NUL become "%25", "%2F", "%5C" and "%00"; every other name stays as it is.
    static std::string EscapeFolderPart(std::string_view part);

    /// Whether a key may name a file below the save folder: no ".." part, no leading '/', no '\' and no NUL.
    static bool IsSafeKey(std::string_view key);

    /// Every save file of the folder and its subfolders by key, files before subfolders, each in name order; other
    /// files are skipped. Nothing for a folder that does not exist; a file that cannot be read throws.
    static std::vector<std::pair<std::string, std::string>> EnumerateData(const std::filesystem::path& directory);
    static std::vector<std::pair<std::string, std::string>> EnumerateData(const std::filesystem::path& startDirectory,
                                                                          const std::filesystem::path& targetDirectory);

    /// Whether the name ends with ".json" + suffix, ignoring case; `baseName` is the name without that ending.
    static bool TryStripSidecarSuffix(std::string_view fileName, std::string_view suffix, std::string& baseName);
};

}  // namespace Velmora::SaveProgress
