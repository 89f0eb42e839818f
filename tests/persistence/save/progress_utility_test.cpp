/*
 * Checks how save keys, player ids and sidecar names map to files. Keys that could lead out of the
 * save folder are refused, whereas ids are escaped so that their account still gets a folder.
 */
#include "persistence/save/progress_utility.h"

#include <gmock/gmock.h>

#include "persistence/accounts/offline_auth_provider.h"
#include "support/test_device.h"

using Velmora::SaveProgress::ProgressUtility;

TEST(ProgressUtility, RefusesKeysThatCouldNameAFileOutsideTheSaveFolder) {
    for (std::string key : {"../Wallet", "A/../../Wallet", "/etc/Wallet", "A\\Wallet", "..", "A/.."})
        EXPECT_FALSE(ProgressUtility::IsSafeKey(key)) << key;
    // The explicit length keeps the zero character inside the key. Built from the literal alone,
    // the string would end at "Wal".
    EXPECT_FALSE(ProgressUtility::IsSafeKey(std::string("Wal\0let", 7)));
    // Two dots matter only as a whole part of the path, so "Wal..let" passes while "A/.." does
    // not.
    for (std::string key : {"Wallet", "Achievement/first_ride", "Wallet.bak", "..Wallet", "Wal..let", "A/./B", "A//B"})
        EXPECT_TRUE(ProgressUtility::IsSafeKey(key)) << key;
}

TEST(ProgressUtility, AccountFoldersStayInTheDataFolderWhateverThePlayerIdHolds) {
    TestDevice device;
    Velmora::Auth::OfflineAuthProvider provider;
    struct Case {
        std::string id, playerId, folder;
    };
    // Separators become %2F and %5C. The percent sign is escaped too, as %25, so an id that
    // already contains "%2F" cannot be mistaken for one with a slash.
    for (const auto& [id, playerId, name] : {Case{"GameServices", "g-42_Ab.c", "Saves.GameServices.g-42_Ab.c"},
                                             Case{"GameServices", "../../x", "Saves.GameServices...%2F..%2Fx"},
                                             Case{"A/B", "x\\y%z", "Saves.A%2FB.x%5Cy%25z"}}) {
        provider.SetId(id);
        provider.SetPlayerId(playerId);
        const auto path = ProgressUtility::GetSaveFolderPath(provider);
        EXPECT_EQ(path, device.folder / name) << playerId;
        EXPECT_EQ(path.parent_path(), device.folder.Path()) << playerId;
    }
}

TEST(ProgressUtility, SidecarSuffixesAreStrippedIgnoringCase) {
    std::string base;
    EXPECT_TRUE(ProgressUtility::TryStripSidecarSuffix("Wallet.JSON.Bak", ".bak", base));
    EXPECT_EQ(base, "Wallet");
    EXPECT_FALSE(ProgressUtility::TryStripSidecarSuffix("Wallet.json", ".bak", base));
    // The suffix has to follow ".json", so a bare "Wallet.bak" is not a sidecar's file name.
    EXPECT_FALSE(ProgressUtility::TryStripSidecarSuffix("Wallet.bak", ".bak", base));
}
