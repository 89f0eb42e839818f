#pragma once

namespace Velmora::SaveProgress {

/// The names that save files and the save folder are built from. They are stored on players' devices and in the
/// cloud, so they never change.
struct SaveFileFormat {
    /// The application version that wrote a file.
    static constexpr const char* AppVersionPropertyName = "$appVersion";
    /// The migration version of a record: the number of migration steps its type had when it was written.
    static constexpr const char* VersionPropertyName = "$Version";
    /// Values of a file whose class this build does not know, kept for a build that does.
    static constexpr const char* QuarantinePropertyName = "$quarantine";
    /// Marks, in memory only, a file that was just restored from its backup because a newer build had written it.
    static constexpr const char* RollbackPendingPropertyName = "$rollbackPending";
    /// The copy of a file taken before a newer version first rewrote it.
    static constexpr const char* BackupFileSuffix = ".bak";
    /// The copy of a file that a newer version wrote, kept while an older one plays on.
    static constexpr const char* FutureFileSuffix = ".future";
    /// The bytes of a file that could not be read as a save, kept beside it for the player's support.
    static constexpr const char* CorruptFileSuffix = ".corrupt";
    static constexpr const char* MainContainerId = "Main";
    static constexpr const char* MainSaveKey = "Saves";
    static constexpr const char* SaveFolderName = "Saves";
    static constexpr const char* SaveFileExtension = ".json";
};

}  // namespace Velmora::SaveProgress
