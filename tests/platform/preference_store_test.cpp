/*
 * Opens preference stores over one file in a temporary folder and checks what passes from one
 * store to the next. Setters change the store's memory, Save writes the file and a new store reads
 * it, so a second Open() stands for a restart. Disk faults are injected into the file system the
 * stores share, and refusals are looked for in the captured log.
 */
#include "platform/preferences/preference_store.h"

#include "platform/files/local_file_system.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public EngineTest {
protected:
    // Each call builds an independent store that shares nothing with the others but the file and
    // the file system. Several may be alive at once, which lets a test look at the disk through
    // Open() while its own store holds newer values.
    std::unique_ptr<PreferenceStore> Open() {
        return std::make_unique<PreferenceStore>(files, folder / "preferences.json");
    }

    TemporaryFolder folder;
    LocalFileSystem files;
};

TEST_F(PreferenceStoreTest, ValuesComeBackAsTheyWereStoredAfterARestart) {
    // Values that are easily spoiled on the way through text: 0.1f widened to a double would print
    // as 0.10000000149011612, yet the file must say 0.1 and still read back as the very same
    // float.
    const std::vector<float> floats = {0.1f, 1.f / 3, 1e-7f, 3.4e38f, -2.5f, 0.f};
    {
        auto store = Open();
        store->SetInt("AndriodRated", 1);
        store->SetInt("Min", std::numeric_limits<int>::min());
        store->SetString("Velmora.TimeManager", "{\"Shift\":\"00:00:00\"}");
        store->SetString("Name", "Zoë 🚕");
        for (size_t i = 0; i < floats.size(); i++) store->SetFloat(fmt::format("f{}", i), floats[i]);
        store->Save();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("AndriodRated"), 1);
    EXPECT_EQ(store->GetInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetString("Velmora.TimeManager"), "{\"Shift\":\"00:00:00\"}");
    EXPECT_EQ(store->GetString("Name"), "Zoë 🚕");
    for (size_t i = 0; i < floats.size(); i++)
        EXPECT_EQ(store->GetFloat(fmt::format("f{}", i)), floats[i]) << floats[i];
    // Short decimals, as a person would write them.
    EXPECT_THAT(folder.Read("preferences.json"), HasSubstr("\"f0\": 0.1,"));
}

TEST_F(PreferenceStoreTest, AValueReadsOnlyAsItsOwnKind) {
    folder.Write("preferences.json", R"({"int": 3, "float": 0.5, "text": "7", "big": 5000000000})");
    auto store = Open();

    // The fallback comes back wherever the kind differs: the text "7" is not parsed, 0.5 is not
    // cut to 0, and 5000000000 is above the int limit of 2147483647.
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetInt("big", -1), -1) << "too large for an int";
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetFloat("int"), 3.f) << "a whole number is a fine float";
    EXPECT_EQ(store->GetFloat("missing", 2.f), 2.f);

    EXPECT_TRUE(store->HasKey("text"));
    store->DeleteKey("text");
    EXPECT_FALSE(store->HasKey("text"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("int"));
}

TEST_F(PreferenceStoreTest, NothingReachesTheDiskUntilSaved) {
    auto store = Open();
    store->SetInt("Vibration", 0);
    EXPECT_FALSE(files.Exists(folder / "preferences.json"));
    store->Save();
    EXPECT_EQ(folder.Read("preferences.json"), "{\n  \"Vibration\": 0\n}\n");

    // Saving with nothing changed writes nothing: a failing disk goes unnoticed.
    files.InjectFault(FileFault::RenameFails, -1);
    store->Save();
    // A save that touched the disk would have met the fault and logged it, so an empty log shows
    // that none was tried.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheChangesForTheNextOne) {
    auto store = Open();
    store->SetInt("Music", 1);
    store->Save();
    store->SetInt("Music", 0);
    // This fault is used up by the next save; the one at the end of the test goes through.
    files.InjectFault(FileFault::DiskFull);
    store->Save();

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
    EXPECT_EQ(Open()->GetInt("Music"), 1) << "the old file is whole";
    // The changes must still count as unsaved, or the next Save would take the store for unchanged
    // and write nothing.
    EXPECT_TRUE(store->HasUnsavedChanges());
    store->Save();
    EXPECT_EQ(Open()->GetInt("Music"), 0);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Cut-off JSON, valid JSON that is not an object, and an empty file all count as damaged. A
    // missing file does not: the other tests open one without an error.
    for (std::string damaged : {"{\"Music\": 1,", "[1, 2]", "\"text\"", ""}) {
        folder.Write("preferences.json", damaged);
        // Clears the copy left by the previous round, so that each round has to make its own.
        // Removing a file that is not there is no error.
        std::filesystem::remove(folder / "preferences.json.corrupt");

        auto store = Open();
        EXPECT_FALSE(store->HasKey("Music")) << damaged;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("preferences.json.corrupt"))) << damaged;
        EXPECT_EQ(folder.Read("preferences.json.corrupt"), damaged);
        EXPECT_FALSE(files.Exists(folder / "preferences.json")) << damaged;
    }
}

TEST_F(PreferenceStoreTest, EntriesThatAreNeitherNumbersNorTextsAreDropped) {
    folder.Write("preferences.json", R"({"Music": 1, "nested": {"a": 1}, "flag": true, "none": null})");
    auto store = Open();
    EXPECT_EQ(store->GetInt("Music"), 1);
    EXPECT_FALSE(store->HasKey("nested"));
    // One message each for the object, the boolean and the null; true is not taken for the number
    // 1.
    EXPECT_EQ(log.Count("was dropped"), 3);
}

TEST_F(PreferenceStoreTest, TheEngineWritesThemWhenTheGamePausesOrQuits) {
    auto store = Open();
    store->SetInt("Sound", 1);
    engine.SetPaused(true);
    EXPECT_EQ(Open()->GetInt("Sound"), 1);

    // The game resumes and the value changes again, so that quitting has something new to write.
    engine.SetPaused(false);
    store->SetInt("Sound", 0);
    engine.Quit();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Open()->GetInt("Sound", -1), 0);
}
