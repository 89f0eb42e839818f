/*
 * Runs the save manager through whole launches to check its rules for keys, records and commits. A
 * test usually fills `disk`, calls Start, gets records by key and then calls Step, after which the
 * changes show up in the storage fakes. Keys with slashes share one file named by their first
 * part, so several tests look at how sub-keys affect that file. The last test puts a failing
 * external storage beside the local one.
 */
#include "persistence/save/progress_container.h"

#include "engine/device/io_exception.h"
#include "persistence/progress_manager_fixture.h"

using namespace SaveTests;

namespace {

class ProgressContainerTest : public SaveTest {};

TEST_F(ProgressContainerTest, HasKeySeesOnlyWhatWasLoadedOrStaged) {
    disk["Loaded"] = R"({"Level":2,"$appVersion":"1.0.0"})";
    Launch& game = Start();
    EXPECT_TRUE(game.manager->HasKey("Loaded"));
    // Getting a record makes the object at once, but its key counts as present only after the next
    // Step has staged it.
    game.Get<LevelRecord>("Made");
    EXPECT_FALSE(game.manager->HasKey("Made"));
    Step();
    EXPECT_TRUE(game.manager->HasKey("Made"));
}

TEST_F(ProgressContainerTest, KeysWithSlashesNameTheSameRecordOrAnEmptyPart) {
    Launch& game = Start();
    auto record = game.Get<LevelRecord>("Ride/first");
    // A trailing slash adds no part, so both keys lead to the same object.
    EXPECT_EQ(game.Get<LevelRecord>("Ride/first/"), record);
    // The double slash does add a part, an empty one, which is stored as a member named "" inside
    // the file "Ride".
    game.Get<LevelRecord>("Ride//deep")->Level = 3;
    Step();
    EXPECT_EQ(game.Stored("Ride")[""]["deep"]["Level"], 3);
    EXPECT_FALSE(game.Stored("Ride")[""].contains("$appVersion")) << "only the file carries the version";
}

TEST_F(ProgressContainerTest, RefusesKeysThatCannotHoldTheRecord) {
    Launch& game = Start();
    game.Get<LevelRecord>("Level");
    EXPECT_THROW(game.Get<LevelRecord>(""), ArgumentException);
    EXPECT_THROW(game.Get<LevelRecord>("Level/inner"), InvalidCastException) << "a record has no sub-keys";
    EXPECT_THROW(game.Get<ScoreRecord>("Level"), InvalidCastException);
}

TEST_F(ProgressContainerTest, MarkingAKeyWithoutARecordWritesNothing) {
    disk["Loaded"] = R"({"Level":2,"$appVersion":"1.0.0"})";
    Launch& game = Start();
    Step();
    // Forget what the first step wrote, so that the list can hold only what the two SetDirty calls
    // cause.
    game.local->sets.clear();
    // "Loaded" has text from the disk but nobody asked for its record, and "Never" has neither;
    // without a record there is nothing to write.
    game.manager->SetDirty("Loaded");
    game.manager->SetDirty("Never");
    Step();
    EXPECT_THAT(game.local->sets, testing::IsEmpty());
}

TEST_F(ProgressContainerTest, GetOrCreateMakesARecordOnceAndMarksIt) {
    Launch& game = Start();
    int made = 0;
    auto factory = [&] {
        made++;
        auto record = std::make_shared<LevelRecord>();
        record->Level = 7;
        return record;
    };
    auto first = game.manager->GetOrCreateValue<LevelRecord>("Level", factory);
    EXPECT_EQ(game.manager->GetOrCreateValue<LevelRecord>("Level", factory), first);
    EXPECT_EQ(made, 1);
    Step();
    EXPECT_EQ(game.Stored("Level")["Level"], 7);
}

TEST_F(ProgressContainerTest, ReadingANestedKeyMakesItsFileWhichQuitWritesEvenEmpty) {
    Launch& game = Start();
    std::shared_ptr<LevelRecord> missing;
    // The lookup fails and leaves the pointer empty, yet it has made the parent "Ride" on the way
    // to "first".
    EXPECT_FALSE(game.manager->TryGetValue("Ride/first", missing));
    EXPECT_FALSE(missing);
    Quit();
    // Quit has destroyed the launch, so the result is read from `disk`.
    EXPECT_EQ(disk.at("Ride"), R"({"$appVersion":"1.0.0"})");
}

TEST_F(ProgressContainerTest, AfterRemoveAllTheServiceRecordIsGoneForTheRun) {
    Launch& game = Start();
    Step();
    Await(game.manager->RemoveAll());
    game.Get<LevelRecord>("Level");
    Step();
    EXPECT_TRUE(game.local->data.contains("Level"));
    EXPECT_FALSE(game.local->data.contains("Saves"));
}

TEST_F(ProgressContainerTest, AnUnreadableSubKeyStartsAfreshAndTheRestOfItsFileStays) {
    // Only "first" is bad: its "Level" is text where the record has a number.
    disk["Ride"] = R"({"first":{"Level":"high"},"second":{"Level":4},"$appVersion":"1.0.0"})";
    Launch& game = Start();
    // 1 is the default of LevelRecord, so this is a new record and not the loaded one.
    EXPECT_EQ(game.Get<LevelRecord>("Ride/first")->Level, 1);
    EXPECT_EQ(game.Get<LevelRecord>("Ride/second")->Level, 4);
    // The copy set aside holds the whole file as loaded, not just the sub-key that failed.
    EXPECT_EQ(folder.Read("Saves.Guest.Guest/Ride.json.corrupt"), disk.at("Ride"));
    Step();
    EXPECT_EQ(game.Stored("Ride")["first"]["Level"], 1);
    EXPECT_EQ(game.Stored("Ride")["second"]["Level"], 4);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(ProgressContainerTest, ACommitThatAStorageFailsIsMadeAgainWhole) {
    class FailingCloud final : public Object, public IExternalProgressStorage {
    public:
        bool IsActive() const override { return true; }
        std::vector<std::pair<std::string, std::string>> Enumerate() const override { return {}; }
        bool TryGetValue(const std::string&, std::string&) const override { return false; }
        void SetValue(const std::string& key, std::string) override {
            // Throwing before the push_back keeps `written` to the keys that got through.
            if (failing) throw IOException("offline: " + key);
            written.push_back(key);
        }
        void Remove(const std::string&) override {}
        Task<> Push() override { return CompletedTask(); }
        bool failing = true;
        std::vector<std::string> written;
    };
    auto cloud = std::make_shared<FailingCloud>();
    Start("1.0.0", cloud.get()).Get<LevelRecord>("Level");
    Step();
    EXPECT_EQ(log.TakeErrors().size(), 1u) << "the update manager logs it";
    cloud->failing = false;
    // Nothing is changed between the two steps, so whatever is written now was kept from the
    // failed commit.
    Step();
    EXPECT_THAT(cloud->written, testing::UnorderedElementsAre("Saves", "Level"));
}

}  // namespace
