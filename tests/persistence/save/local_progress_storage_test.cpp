/*
 * Runs the local save storage through simulated launches of a test phone and compares its keys
 * with the files on the disk. A changed key waits in memory until a frame, run by Step, writes
 * part of the queue or an awaited Push works through all of it. Opening another launch on the same
 * phone shows what a restart reads back. Injected file faults make chosen writes fail, and
 * TakeErrors both returns and clears what was logged, so each check sees only the errors since the
 * last one.
 */
#include "persistence/save/local_progress_storage.h"

#include "engine/device/io_exception.h"
#include "engine/json/json_serializer.h"
#include "persistence/accounts/phone.h"
#include "persistence/save/legacy_save_loader.h"
#include "persistence/save/progress_utility.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Velmora::SaveProgress::ProgressUtility;

namespace {

/// Reads the old folder flat, key by key, as the real reader does for keys without a subfolder.
class FlatLegacyLoader final : public Object, public Game::ILegacySaveLoader {
public:
    JsonValue Load() override {
        if (fail) throw IOException("the old folder is unreadable");
        JsonValue all = JsonValue::object();
        for (const auto& [key, text] : ProgressUtility::EnumerateData(ProgressUtility::LegacySaveDirectory()))
            all[key] = JsonValue::parse(text);
        return all;
    }
    // Tests flip this between two launches, so one loader can play a folder that is unreadable at
    // first and readable later.
    bool fail = false;
};

class LocalProgressStorageTest : public PhoneTest {
protected:
    // Without game services a launch signs in as the guest, so saves land in Guest(). A test that
    // wants an account turns them on before Open.
    LocalProgressStorageTest() { phone.settings.gameServices.available = false; }

    /// A launch as the guest, with the storage started.
    std::unique_ptr<Launch> Open(int batchSize = 10, FlatLegacyLoader* legacy = nullptr) {
        // Tests may write files or switch the phone off before opening, so it is switched on only
        // if it is off.
        if (!phone.on) phone.SwitchOn();
        auto launch = std::make_unique<Launch>(true, batchSize);
        launch->BindLocal();
        // The loader is bound before Start because the import happens while the launch starts. The
        // test keeps owning it, so it has to outlive the launch.
        if (legacy) launch->container.BindExisting(*legacy);
        Start(*launch);
        return launch;
    }
    std::filesystem::path Guest() const { return phone.GuestFolder(); }
    // Gives paths relative to the folder with forward slashes, and an empty list if the folder
    // does not exist. They are sorted because a directory iterator promises no order.
    std::vector<std::string> Files(const std::filesystem::path& at) const {
        std::vector<std::string> names;
        if (!std::filesystem::exists(at)) return names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(at))
            if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), at).generic_string());
        std::ranges::sort(names);
        return names;
    }

    Phone phone{folder / "phone", folder / "cloud"};
};

}  // namespace

TEST_F(LocalProgressStorageTest, AFrameWritesAtMostHalfOfThePendingFilesAndAtMostTheBatchSize) {
    auto launch = Open(10);
    auto& storage = launch->Local();
    // Half is rounded up and then capped by the batch size: 3 pending files give 2, 10 give 5, and
    // 30 would give 15 but stop at 10.
    for (auto [pending, written] : {std::pair{1, 1}, {2, 1}, {3, 2}, {10, 5}, {30, 10}}) {
        // The folder vanishes while the storage is running, so the writes of each round also have
        // to create it again.
        std::filesystem::remove_all(Guest());
        for (int i = 0; i < pending; i++) storage.SetValue(fmt::format("Key{}", i), "{}");
        Step();
        EXPECT_EQ(int(Files(Guest()).size()), written) << pending << " pending";
        Await(storage.Push());
        EXPECT_EQ(int(Files(Guest()).size()), pending) << "the push writes the rest";
        // Removing the keys and pushing empties the queue. Leftovers would count as pending in the
        // next round and change how many files its frame writes.
        for (int i = 0; i < pending; i++) storage.Remove(fmt::format("Key{}", i));
        Await(storage.Push());
    }
}

TEST_F(LocalProgressStorageTest, FilesAreOnTheDiskAtTheFramesEndAndAKeyChangedWhileItsFileIsWrittenIsWrittenAgain) {
    auto launch = Open();
    auto& storage = launch->Local();
    storage.SetValue("Wallet", "first");
    // The frame's files are written while it is drawn; the game changes the key again meanwhile.
    engine.RunFrame(1.0 / 60, [&] { storage.SetValue("Wallet", "second"); });
    EXPECT_EQ(Read(Guest() / "Wallet.json"), "first");
    // The end of the first write must not count as the end of the second change, or "second" would
    // stay in memory only.
    EXPECT_FALSE(storage.IsWritten()) << "the later change still waits";
    Step();
    EXPECT_EQ(Read(Guest() / "Wallet.json"), "second");
    EXPECT_TRUE(storage.IsWritten());
}

TEST_F(LocalProgressStorageTest, AFolderReadsBackAsKeysWithTheirSidecarsAndSubfolders) {
    // These names cover each case of the mapping: "Level.JSON" becomes Level despite its capitals,
    // "Wallet.json.bak" becomes the key Wallet.bak, and a subfolder stays part of the key. The
    // text file and the leftover temporary file give no key.
    for (const char* name : {"Wallet.json", "Wallet.json.bak", "Wallet.json.future", "Level.JSON", "notes.txt",
                             "A/Item.json", "Rewards.json.tmp-17-1", "Gone.json"})
        Write(Guest() / name, fmt::format(R"({{"file":"{}"}})", name));
    auto launch = Open();
    auto& storage = launch->Local();
    std::vector<std::string> keys;
    for (const auto& [key, text] : storage.Enumerate()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("A/Item", "Gone", "Level", "Wallet", "Wallet.bak", "Wallet.future"));
    // The sidecar is asked for by its base key and suffix, and is the same file that Enumerate
    // lists as Wallet.bak.
    EXPECT_EQ(storage.TryReadSidecar("Wallet", ".bak"), R"({"file":"Wallet.json.bak"})");

    storage.SetValue("A/B/New", R"({"n":1})");
    storage.SetValue("Brief", "{}");
    storage.Remove("Brief");
    storage.Remove("Gone");
    // A frame takes only half of the queue, so several are run to get through it.
    Step(3);
    EXPECT_EQ(Read(Guest() / "A/B/New.json"), R"({"n":1})");
    EXPECT_FALSE(std::filesystem::exists(Guest() / "Brief.json")) << "set and removed before its write";
    EXPECT_FALSE(std::filesystem::exists(Guest() / "Gone.json"));

    // The new launch starts before the assignment destroys the old one, so it can only find what
    // the frames above have already put on the disk.
    launch = Open();
    std::string text;
    EXPECT_TRUE(launch->Local().TryGetValue("A/B/New", text));
    EXPECT_FALSE(launch->Local().TryGetValue("Gone", text));
}

TEST_F(LocalProgressStorageTest, EveryFileHoldsItsOldOrItsNewContentWhicheverOperationFails) {
    const std::map<std::string, std::string> before{{"Wallet.json", "old wallet"},
                                                    {"Wallet.json.bak", "old backup"},
                                                    {"Level.json", "old level"},
                                                    {"Keys.json", "old keys"}};
    // An empty optional means the file has to be gone. Inventory.json is not in the first map, so
    // its old state is that it does not exist.
    const std::map<std::string, std::optional<std::string>> after{{"Wallet.json", "new wallet"},
                                                                  {"Wallet.json.bak", "old wallet"},
                                                                  {"Level.json", std::nullopt},
                                                                  {"Keys.json", "new keys"},
                                                                  {"Inventory.json", "new inventory"}};
    for (FileFault fault : {FileFault::DiskFull, FileFault::SyncFails, FileFault::RenameFails}) {
        for (const auto& [target, unused] : after) {
            const std::string label = fmt::format("fault {} at {}", int(fault), target);
            // Every round, one for each pair of fault and target, begins with the phone off and
            // the folder rebuilt, so nothing from an earlier failure carries over. Open switches
            // the phone on again.
            phone.SwitchOff();
            std::filesystem::remove_all(Guest());
            for (const auto& [name, text] : before) Write(Guest() / name, text);
            auto launch = Open();
            auto& storage = launch->Local();
            // A count of 1 makes the fault strike once, which lets the second push below succeed.
            // The tests that pass -1 keep it until ClearFaults.
            phone.files->InjectFault(fault, 1, "/" + target);
            // The copy is taken before the new value is set, so the backup receives "old wallet".
            storage.CopyActiveToSidecar("Wallet", ".bak");
            storage.SetValue("Wallet", "new wallet");
            storage.Remove("Level");
            storage.SetValue("Keys", "new keys");
            storage.SetValue("Inventory", "new inventory");
            Await(storage.Push());

            for (const auto& [name, wanted] : after) {
                const bool exists = std::filesystem::exists(Guest() / name);
                const std::string text = exists ? Read(Guest() / name) : "";
                auto old = before.find(name);
                // A missing file counts as old if it did not exist before, and as new if it was to
                // be removed. A half-written text matches neither, so it fails the check.
                const bool isOld = old != before.end() ? exists && text == old->second : !exists;
                const bool isNew = wanted ? exists && text == *wanted : !exists;
                EXPECT_TRUE(isOld || isNew) << label << ": " << name << " holds '" << text << "'";
            }
            // A failed write also has to clean up its temporary file.
            EXPECT_THAT(Files(Guest()), testing::Each(testing::Not(HasSubstr(".tmp")))) << label;
            const bool struck = !log.TakeErrors().empty();
            // Removing a file knows no injected fault; every other operation here does.
            EXPECT_EQ(struck, target != "Level.json") << label;

            Await(storage.Push());
            EXPECT_TRUE(storage.IsWritten()) << label << ": tried again at the next push";
            for (const auto& [name, wanted] : after)
                EXPECT_EQ(std::filesystem::exists(Guest() / name), wanted.has_value()) << label << ": " << name;
            EXPECT_EQ(Read(Guest() / "Wallet.json"), "new wallet") << label;
            EXPECT_EQ(Read(Guest() / "Wallet.json.bak"), "old wallet") << label;
        }
    }
}

TEST_F(LocalProgressStorageTest, AFailedWriteIsLoggedOnceAndTriedAgainAtTheNextCommitWhileItsBackupWaitsFirst) {
    Write(Guest() / "Wallet.json", "version 1");
    auto launch = Open();
    auto& storage = launch->Local();
    phone.files->InjectFault(FileFault::DiskFull, -1, "Wallet.json.bak");
    storage.CopyActiveToSidecar("Wallet", ".bak");
    storage.SetValue("Wallet", "version 2");
    Step(3);
    Await(storage.Push());
    Step(3);
    // At this point Wallet.json is the only copy of version 1 on the disk. Replacing it before the
    // backup is written would lose that version if anything went wrong afterwards.
    EXPECT_EQ(Read(Guest() / "Wallet.json"), "version 1") << "not replaced while its backup is unwritten";
    auto errors = log.TakeErrors();
    // The backup is still failing after six frames and a push, yet its error may appear only once.
    EXPECT_EQ(
        std::ranges::count_if(errors, [](const auto& line) { return line.find("save 'Wallet.bak'") != line.npos; }), 1)
        << "logged once";

    phone.files->ClearFaults();
    Step(3);
    EXPECT_FALSE(storage.IsWritten()) << "frames alone do not hammer a failing disk";
    // A change to another key is enough to bring the failed files back into the queue. The backup
    // is then written first and the wallet after it.
    storage.SetValue("Level", "1");
    Step(3);
    EXPECT_TRUE(storage.IsWritten());
    EXPECT_EQ(Read(Guest() / "Wallet.json.bak"), "version 1");
    EXPECT_EQ(Read(Guest() / "Wallet.json"), "version 2");
    EXPECT_TRUE(log.Contains("'Wallet' is saved again"));
}

TEST_F(LocalProgressStorageTest, AFullDiskIsLoggedOnceWhateverItRefusesAndTheEndOfItOnceToo) {
    auto launch = Open();
    auto& storage = launch->Local();
    // No path is given, so the fault hits whichever file is written.
    phone.files->InjectFault(FileFault::DiskFull, -1);
    for (const char* key : {"Wallet", "Level", "Keys"}) storage.SetValue(key, "{}");
    Await(storage.Push());
    Step(3);
    storage.SetValue("Wallet", R"({"cash":1})");
    Await(storage.Push());
    // Three keys were refused in the first push and more in the second, but they share one cause
    // and so one line.
    EXPECT_EQ(log.TakeErrors().size(), 1u) << "one full disk, one line";

    phone.files->ClearFaults();
    storage.SetValue("Level", "1");
    Await(storage.Push());
    EXPECT_TRUE(storage.IsWritten());
    // Only Level was set after the disk recovered. Wallet arrives as well, with the value it was
    // given while the disk was full.
    EXPECT_EQ(Read(Guest() / "Wallet.json"), R"({"cash":1})");
    EXPECT_TRUE(log.Contains("nothing waits"));
}

TEST_F(LocalProgressStorageTest, RefusesKeysThatWouldNameAFileOutsideTheSaveFolder) {
    auto launch = Open();
    auto& storage = launch->Local();
    for (std::string key : {"../escaped", "A/../../escaped", "/tmp/escaped", "A\\escaped"}) {
        storage.SetValue(key, "{}");
        storage.Remove(key);
    }
    Await(storage.Push());
    // Each of the four keys is refused twice, once by SetValue and once by Remove, which makes
    // eight errors.
    EXPECT_EQ(log.TakeErrors().size(), 8u);
    EXPECT_TRUE(storage.Enumerate().empty());
    // The search covers the test's whole folder and not just the save folder, since a key with
    // ".." would land beside or above it.
    EXPECT_THAT(Files(folder.Path()), testing::Each(testing::Not(HasSubstr("escaped"))));
}

TEST_F(LocalProgressStorageTest, WritesGoToTheFolderOfWhoeverIsSignedInNow) {
    phone.settings.gameServices.available = true;
    auto launch = Open();
    auto& storage = launch->Local();
    EXPECT_EQ(storage.SaveFolder(), phone.AccountFolder());
    storage.SetValue("Wallet", "account");
    // Pushing before the sign-out leaves no change of the account waiting when the folder switches
    // to the guest's.
    Await(storage.Push());
    launch->Auth().SignOut();
    Step();
    ASSERT_TRUE(launch->Auth().IsGuest());
    storage.SetValue("Level", "guest");
    Await(storage.Push());
    EXPECT_THAT(Files(phone.AccountFolder()), ElementsAre("Wallet.json"));
    EXPECT_THAT(Files(Guest()), ElementsAre("Level.json")) << "nothing is moved here";
}

TEST_F(LocalProgressStorageTest, TheOldFolderIsImportedOverTheAccountsFilesAndDeletedOnceTheyAreOnTheDisk) {
    const auto legacy = phone.folder / "Saves";
    // Wallet exists in both folders, Keys only in the old one and Level only in the account's, so
    // the test can tell overwriting, adding and keeping apart.
    Write(legacy / "Wallet.json", R"({"cash":5})");
    Write(legacy / "Keys.json", R"({"count":2})");
    Write(Guest() / "Wallet.json", R"({"cash":1})");
    Write(Guest() / "Level.json", R"({"level":9})");
    FlatLegacyLoader loader;

    // Unreadable: nothing is imported, the account's files load, and the folder waits for the next start.
    loader.fail = true;
    auto launch = Open(10, &loader);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept for the next start")));
    EXPECT_TRUE(std::filesystem::exists(legacy / "Wallet.json"));
    // The first launch is gone before the next one starts on the same folders.
    launch.reset();

    // A full disk: the folder stays until the last imported file has been written.
    loader.fail = false;
    phone.files->InjectFault(FileFault::DiskFull, 1, "Keys.json");
    launch = Open(10, &loader);
    auto& storage = launch->Local();
    std::string text;
    ASSERT_TRUE(storage.TryGetValue("Level", text)) << "the account's own files are there too";
    EXPECT_EQ(text, R"({"level":9})");
    ASSERT_TRUE(storage.TryGetValue("Wallet", text));
    EXPECT_EQ(JsonValue::parse(text), JsonValue::parse(R"({"cash":5})")) << "the old folder's keys win";
    // Imported values pass through JsonValue, so they come out indented by two spaces and are not
    // byte copies of the old files.
    EXPECT_EQ(text, JsonValue::parse(R"({"cash":5})").dump(2));
    // No frame or push has run since the launch, so the import itself wrote this file.
    EXPECT_EQ(Read(Guest() / "Wallet.json"), text) << "written at once";
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(legacy));

    // Keys.json failed once and still waits. Changing Level starts the next round of writes, which
    // takes Keys along, and only then may the old folder go.
    storage.SetValue("Level", R"({"level":10})");
    Step(3);
    EXPECT_FALSE(std::filesystem::exists(legacy));
    EXPECT_EQ(JsonValue::parse(Read(Guest() / "Keys.json")), JsonValue::parse(R"({"count":2})"));
    launch.reset();

    // The next start reads the account's folder only.
    launch = Open(10, &loader);
    ASSERT_TRUE(launch->Local().TryGetValue("Level", text));
    EXPECT_EQ(text, R"({"level":10})");
}
