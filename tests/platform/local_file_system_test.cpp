/*
 * Checks the real file system class in a temporary folder: whole-file replacement, injected
 * faults, and the plain reading, listing, moving and removing. The fault tests rely on a failed
 * write throwing IOException while the previous content stays readable.
 */
#include "platform/files/local_file_system.h"

#include <gmock/gmock.h>

#include "engine/device/io_exception.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

class LocalFileSystemTest : public testing::Test {
protected:
    TemporaryFolder folder;
    LocalFileSystem files;
};

TEST_F(LocalFileSystemTest, ReplacesAFileWholeMakingItsFolderAndLeavingNothingElse) {
    files.WriteAtomically(folder / "Saves.Guest/a/Level.json", "first");
    files.WriteAtomically(folder / "Saves.Guest/a/Level.json", "second");

    EXPECT_EQ(files.Read(folder / "Saves.Guest/a/Level.json"), "second");
    // The folder lists exactly the target, so a temporary file left by either write would show up
    // here.
    EXPECT_THAT(folder.Files(), ElementsAre("Saves.Guest/a/Level.json"));
    EXPECT_EQ(files.Size(folder / "Saves.Guest/a/Level.json"), 6u);
}

TEST_F(LocalFileSystemTest, AFailedReplacementKeepsTheOldContentAndNoTemporaryFile) {
    // One fault for each point at which a replacement can fail. The file is set back to "old"
    // first, so the rounds do not depend on each other.
    for (FileFault fault : {FileFault::DiskFull, FileFault::SyncFails, FileFault::RenameFails}) {
        files.WriteAtomically(folder / "Wallet.json", "old");
        files.InjectFault(fault);

        try {
            files.WriteAtomically(folder / "Wallet.json", "new and longer");
            ADD_FAILURE() << "fault " << int(fault) << " did not fail the write";
        } catch (const IOException& error) {
            // The message must name the file that was being written, not only some temporary one.
            EXPECT_THAT(error.what(), HasSubstr("Wallet.json")) << int(fault);
        }
        EXPECT_EQ(files.Read(folder / "Wallet.json"), "old") << int(fault);
        EXPECT_THAT(folder.Files(), ElementsAre("Wallet.json")) << int(fault);

        // The fault was for one write only.
        files.WriteAtomically(folder / "Wallet.json", "new");
        EXPECT_EQ(files.Read(folder / "Wallet.json"), "new") << int(fault);
    }
}

TEST_F(LocalFileSystemTest, FaultsCanBeLastingAndAimedAtSomeFiles) {
    // A count of -1 keeps the fault going until ClearFaults, and the text limits it to paths that
    // contain "Saves"; preferences.json is therefore still written.
    files.InjectFault(FileFault::DiskFull, -1, "Saves");
    files.WriteAtomically(folder / "preferences.json", "{}");
    for (int attempt = 0; attempt < 3; attempt++)
        EXPECT_THROW(files.WriteAtomically(folder / "Saves/Keys.json", "{}"), IOException);
    // Appending is subject to the same fault as an atomic write.
    EXPECT_THROW(files.Append(folder / "Saves/log.jsonl", "x"), IOException);

    files.ClearFaults();
    files.WriteAtomically(folder / "Saves/Keys.json", "{}");
    EXPECT_TRUE(files.Exists(folder / "Saves/Keys.json"));
}

TEST_F(LocalFileSystemTest, ReadsListsMovesAndRemoves) {
    // A missing file is an empty result for TryRead, an exception for Read, false for Remove, and
    // a missing folder lists as empty.
    EXPECT_EQ(files.TryRead(folder / "missing.json"), std::nullopt);
    EXPECT_THAT([&] { files.Read(folder / "missing.json"); },
                testing::ThrowsMessage<IOException>(HasSubstr("missing.json")));
    EXPECT_FALSE(files.Remove(folder / "missing.json"));
    EXPECT_THAT(files.List(folder / "no-such-folder"), testing::IsEmpty());

    folder.Write("b.json", "b");
    folder.Write("a.json", "a");
    folder.Write("sub/c.json", "c");
    files.Append(folder / "a.json", "+");
    auto entries = files.List(folder.Path());
    // Entries come sorted by name although b.json was written first, and sub counts as one entry
    // without its content.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "a.json");
    EXPECT_EQ(entries[1].name, "b.json");
    EXPECT_EQ(entries[2].name, "sub");
    EXPECT_TRUE(entries[2].isDirectory);

    // The target already exists, and the rename replaces it: b.json then reads "a+", the content
    // of a.json with its appended plus.
    files.Rename(folder / "a.json", folder / "b.json");
    EXPECT_EQ(files.Read(folder / "b.json"), "a+");
    EXPECT_TRUE(files.Remove(folder / "b.json"));
    EXPECT_TRUE(files.RemoveAll(folder / "sub"));
    EXPECT_THAT(folder.Files(), testing::IsEmpty());
}
