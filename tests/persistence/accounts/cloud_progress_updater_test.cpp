/*
 * Plays whole launches on simulated phones and checks how progress is merged with the cloud at
 * start-up and pushed to it during play. A phone is a folder that survives its launches, and
 * phones given the same cloud folder act as devices of one player. Sign-in, local storage, cloud
 * and updater start in that order, because the merge needs to know the account, the device's
 * values and whether the cloud was heard. The revision inside Saves decides which side wins, and
 * the tests then read the files of both sides.
 */
#include "persistence/accounts/cloud_progress_updater.h"

#include "persistence/accounts/phone.h"

using Velmora::SaveProgress::IExternalProgressStorage;

namespace {

// Both phones point at the same cloud folder but keep their own device folders.
class CloudProgressTest : public PhoneTest {
protected:
    Phone first{folder / "first", folder / "cloud"};
    Phone second{folder / "second", folder / "cloud"};
};

/// A cloud that notes the order in which it is written.
class RecordingStorage final : public Object, public IExternalProgressStorage {
public:
    // Reported as active so that the updater merges with it without any signed-in account behind
    // it.
    bool IsActive() const override { return true; }
    // The map hands out keys in sorted order, where Saves comes before Wallet and Zone. A copy
    // that writes Saves last therefore does not get that order from here.
    std::vector<std::pair<std::string, std::string>> Enumerate() const override {
        return {values.begin(), values.end()};
    }
    bool TryGetValue(const std::string& key, std::string& text) const override {
        auto found = values.find(key);
        if (found == values.end()) return false;
        text = found->second;
        return true;
    }
    void SetValue(const std::string& key, std::string text) override {
        // Notes every write, including repeated ones, so a key copied twice would show up twice.
        written.push_back(key);
        values[key] = std::move(text);
    }
    void Remove(const std::string& key) override { values.erase(key); }
    Task<> Push() override { return CompletedTask(); }

    std::map<std::string, std::string> values;
    std::vector<std::string> written;
};

}  // namespace

TEST_F(CloudProgressTest, TwoDevicesOfOnePlayerCarryTheProgressBetweenThemThroughTheCloud) {
    first.SwitchOn();
    {
        // The inner scope ends the launch before the phone is switched off.
        Launch launch;
        launch.BindCloud();
        Start(launch);
        EXPECT_EQ(launch.Auth().CurrentProvider()->Id(), "GameServices");
        Commit(launch, "Saves", Saves(1));
        Commit(launch, "Wallet", R"({"cash":15})");
        // Goes straight into the local storage and not through Commit, to see at the end whether a
        // merge won by the cloud leaves it alone.
        launch.Local().SetValue("OnlyHere", "{}");
        Step(3);
        Quit(launch);
    }
    first.SwitchOff();
    EXPECT_EQ(Read(first.AccountFolder() / "Wallet.json"), R"({"cash":15})");

    // The second phone starts with an empty folder and receives the progress before anything reads it.
    second.SwitchOn();
    {
        Launch launch;
        launch.BindCloud();
        Start(launch);
        std::string wallet;
        ASSERT_TRUE(launch.Local().TryGetValue("Wallet", wallet));
        EXPECT_EQ(wallet, R"({"cash":15})");
        EXPECT_EQ(Read(second.AccountFolder() / "Wallet.json"), R"({"cash":15})") << "on the disk at once";
        // Revision 2 is higher than the 1 left on the first phone, which is why that phone later
        // takes 40 over its own 15.
        Commit(launch, "Saves", Saves(2));
        Commit(launch, "Wallet", R"({"cash":40})");
        Step(3);
        Quit(launch);
    }
    second.SwitchOff();

    // Back on the first, the newer cloud wins; keys only the device has stay.
    first.SwitchOn();
    Launch launch;
    launch.BindCloud();
    Start(launch);
    std::string text;
    ASSERT_TRUE(launch.Local().TryGetValue("Wallet", text));
    EXPECT_EQ(text, R"({"cash":40})");
    EXPECT_TRUE(launch.Local().TryGetValue("OnlyHere", text));
    EXPECT_EQ(Read(first.AccountFolder() / "Saves.json"), Saves(2));
}

// A side without Saves loses to one that has it: no revision against 2 goes to the cloud, and 4
// against none goes to the device. With 7 on both sides the device's wallet stays.
TEST_F(CloudProgressTest, TheHigherRevisionWinsAndATieGoesToTheDevice) {
    struct Case {
        std::optional<int> device, cloud;
        std::string wallet;
    };
    int run = 0;
    for (const auto& [device, cloud, wallet] :
         {Case{7, 7, "device"}, Case{3, 9, "cloud"}, Case{std::nullopt, 2, "cloud"}, Case{9, 3, "device"},
          Case{4, std::nullopt, "device"}}) {
        // Every row has its own device and cloud folders, so no result leaks into the next. The
        // folders count from 0, while the failure messages print the number after it was raised
        // and count from 1.
        Phone phone(folder / fmt::format("phone{}", run), folder / fmt::format("cloud{}", run));
        run++;
        if (device) Write(phone.AccountFolder() / "Saves.json", Saves(*device));
        // Written even when Saves is not, so the device then has progress but no revision.
        Write(phone.AccountFolder() / "Wallet.json", R"("device")");
        std::map<std::string, std::string> values{{"Wallet", R"("cloud")"}};
        if (cloud) values["Saves"] = Saves(*cloud);
        WriteCloud(phone, values);

        phone.SwitchOn();
        Launch launch;
        launch.BindCloud();
        Start(launch);
        Quit(launch);
        std::string text;
        ASSERT_TRUE(launch.Local().TryGetValue("Wallet", text));
        // The wallets are JSON strings, so the quotes are part of the stored text.
        EXPECT_EQ(text, '"' + wallet + '"') << run;
        EXPECT_EQ(Read(phone.AccountFolder() / "Wallet.json"), text) << run;
        // The winner's value has to reach the losing side too, so device and cloud hold the same
        // text after the launch.
        EXPECT_EQ(ReadCloud(phone)["Wallet"], text) << run;
    }
}

// The same guest folder is put on two phones: on the first the move fails and must lose nothing,
// on the second it succeeds and must leave no guest folder behind.
TEST_F(CloudProgressTest, ANewAccountTakesTheGuestsProgressOnlyOnceItIsOnTheDisk) {
    for (Phone* phone : {&first, &second}) {
        Write(phone->GuestFolder() / "Saves.json", Saves(5));
        Write(phone->GuestFolder() / "Wallet.json", R"({"cash":3})");
        Write(phone->GuestFolder() / "Wallet.json.bak", R"({"cash":2})");
    }
    first.SwitchOn();
    {
        // The account's folder refuses a write: the guest keeps everything.
        first.files->InjectFault(FileFault::DiskFull, 1, "Saves.GameServices");
        Launch launch;
        launch.BindCloud();
        Start(launch);
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("guest's folder is kept")));
        EXPECT_EQ(Read(first.GuestFolder() / "Wallet.json"), R"({"cash":3})");
        EXPECT_EQ(Read(first.GuestFolder() / "Wallet.json.bak"), R"({"cash":2})");
    }
    first.SwitchOff();

    // This phone shares the first one's cloud, so the failed move must not have left progress
    // there for the account to look new.
    second.SwitchOn();
    {
        Launch launch;
        launch.BindCloud();
        Start(launch);
        EXPECT_EQ(Read(second.AccountFolder() / "Wallet.json"), R"({"cash":3})");
        // The backup moves along with the value, so the account can still fall back on it.
        EXPECT_EQ(Read(second.AccountFolder() / "Wallet.json.bak"), R"({"cash":2})");
        EXPECT_FALSE(std::filesystem::exists(second.GuestFolder()));
        Quit(launch);
        EXPECT_EQ(ReadCloud(second)["Wallet"], R"({"cash":3})");
    }

    // An account that already has progress leaves a guest folder alone.
    Write(second.GuestFolder() / "Wallet.json", R"({"cash":99})");
    Launch launch;
    launch.BindCloud();
    Start(launch);
    std::string text;
    launch.Local().TryGetValue("Wallet", text);
    // The account's 3 stays although the guest folder now says 99, and that folder is not deleted
    // either.
    EXPECT_EQ(text, R"({"cash":3})");
    EXPECT_TRUE(std::filesystem::exists(second.GuestFolder() / "Wallet.json"));
}

TEST_F(CloudProgressTest, ACloudThatCouldNotBeReachedAtStartUpIsNotTakenForAnEmptyOne) {
    WriteCloud(first, {{"Saves", Saves(50)}, {"Wallet", R"({"cash":900})"}});
    // Keeps the file's exact text, so the later comparison notices any rewrite, not just a changed
    // wallet.
    const std::string cloud = Read(first.CloudFile());
    Write(first.GuestFolder() / "Saves.json", Saves(1));

    // The connectivity monitor saw the internet, but the cloud's synchronisation fails.
    first.settings.online = false;
    first.SwitchOn();
    {
        Launch launch;
        launch.BindCloud();
        Start(launch);
        EXPECT_TRUE(log.Contains("could not be reached"));
        EXPECT_TRUE(std::filesystem::exists(first.GuestFolder())) << "no move into an account that may have progress";

        // The fresh progress has revision 1 against 50 in the cloud, so it must not be pushed once
        // the connection returns.
        Commit(launch, "Saves", Saves(1));
        Commit(launch, "Wallet", R"({"cash":0})");
        Step(3);
        // The network comes back while this device plays its fresh progress.
        auto settings = first.settings;
        // Changes a copy and installs that, so the phone's own settings stay offline until they
        // are set further down.
        settings.online = true;
        Device::Install(std::make_unique<PlatformSettings>(settings));
        Step(5);
        Quit(launch);
        EXPECT_EQ(Read(first.CloudFile()), cloud) << "the lower revision never replaces the cloud's progress";
    }
    first.SwitchOff();
    first.settings.online = true;
    first.SwitchOn();
    Launch launch;
    launch.BindCloud();
    Start(launch);
    std::string text;
    launch.Local().TryGetValue("Wallet", text);
    // Now the cloud answers at start-up, and 900 at revision 50 replaces the 0 saved at revision
    // 1.
    EXPECT_EQ(text, R"({"cash":900})");
}

// The device leads with revision 5 against 2, so its values are copied to the cloud, except the
// wallet, whose text breaks off after the colon.
TEST_F(CloudProgressTest, ADamagedTextNeverReplacesAGoodOneAndSavesIsCopiedLast) {
    first.SwitchOn();
    Write(first.AccountFolder() / "Saves.json", Saves(5));
    // A key may contain a slash; it becomes a subfolder on the disk and comes back as one key
    // without the file ending.
    Write(first.AccountFolder() / "Achievement/first_ride.json", "{}");
    Write(first.AccountFolder() / "Wallet.json", R"({"cash":)");
    Write(first.AccountFolder() / "Zone.json", R"({"at":1})");
    // Declared before the launch so that it outlives the container, which is given this very
    // object.
    RecordingStorage cloud;
    cloud.values = {{"Saves", Saves(2)}, {"Wallet", R"({"cash":7})"}};

    Launch launch;
    launch.BindLocal();
    launch.container.BindExisting(cloud);
    launch.container.Bind<Velmora::CloudSaveProgress::CloudProgressUpdater>();
    Start(launch);
    Await(launch.Updater().Initialize());

    EXPECT_EQ(cloud.values["Wallet"], R"({"cash":7})");
    EXPECT_TRUE(log.Contains("'Wallet' is damaged"));
    // Saves carries the revision, so it must follow the rest. If copying stopped halfway, the
    // cloud would still say 2 and the device's 5 would win again at the next start. The damaged
    // wallet is missing from the list because it was never written.
    EXPECT_EQ(cloud.written, (std::vector<std::string>{"Achievement/first_ride", "Zone", "Saves"}));
}

TEST_F(CloudProgressTest, OfflineOrAsGuestNothingIsMergedAndCloudChangesWait) {
    WriteCloud(first, {{"Saves", Saves(9)}, {"Wallet", R"("cloud")"}});
    first.SwitchOn();
    {
        // Signed in once, so the next start without connection plays the account offline.
        Launch launch;
        launch.BindCloud();
        Start(launch);
        Quit(launch);
    }
    // Lowered below the cloud's 9, so a merge would be visible as a changed revision.
    Write(first.AccountFolder() / "Saves.json", Saves(1));
    Launch launch(false);
    launch.BindCloud();
    Start(launch);
    EXPECT_TRUE(launch.Auth().IsOffline());
    // Playing offline still uses the account's folder and not the guest's.
    EXPECT_EQ(launch.Local().SaveFolder(), first.AccountFolder());
    std::string text;
    launch.Local().TryGetValue("Saves", text);
    EXPECT_EQ(text, Saves(1)) << "no merge offline";
    EXPECT_FALSE(launch.Cloud().IsActive());
    Commit(launch, "Wallet", R"("offline")");
    Step(3);
    // Three frames have passed and the change is still queued, while the cloud keeps its old
    // wallet.
    EXPECT_EQ(launch.Cloud().PendingCount(), 1u) << "the change waits for the account";
    EXPECT_EQ(ReadCloud(first)["Wallet"], R"("cloud")");
}

TEST_F(CloudProgressTest, PushesGatherChangesAndOneSynchronisationRunsAtATime) {
    first.SwitchOn();
    Launch launch;
    launch.BindCloud();
    Start(launch);
    auto& cloud = launch.Cloud();
    // For one key the last call counts: set then removed leaves nothing, and set, removed and set
    // again leaves "2".
    cloud.SetValue("Gone", "1");
    cloud.Remove("Gone");
    cloud.SetValue("Back", "1");
    cloud.Remove("Back");
    cloud.SetValue("Back", "2");
    // One frame is enough to start the synchronisation that carries the changes gathered so far.
    Step();
    EXPECT_TRUE(cloud.SyncInProgress());
    cloud.SetValue("Later", "3");
    (void)cloud.Push();
    EXPECT_TRUE(cloud.SyncRequested()) << "a push while a synchronisation runs is folded into the next";
    // Only Later is still waiting; the earlier changes left with the running synchronisation.
    EXPECT_EQ(cloud.PendingCount(), 1u);
    // All three conditions are needed, since between two synchronisations none may be running
    // while another is already requested.
    StepUntil([&] { return !cloud.SyncInProgress() && !cloud.SyncRequested() && cloud.PendingCount() == 0; });
    Step(2);
    auto values = ReadCloud(first);
    EXPECT_FALSE(values.contains("Gone"));
    EXPECT_EQ(values["Back"], "2");
    EXPECT_EQ(values["Later"], "3");
}

namespace {

/// The stand-in game services, except that synchronisations answer only when the test lets them.
class HeldGameServices final : public IGameServices {
public:
    explicit HeldGameServices(GameServicesSettings settings) : _inner(std::move(settings)) {}

    bool IsAvailable() const override { return _inner.IsAvailable(); }
    int AddSignInListener(StatusListener listener) override { return _inner.AddSignInListener(std::move(listener)); }
    void RemoveSignInListener(int listener) override { _inner.RemoveSignInListener(listener); }
    void SignIn(bool interactive) override { _inner.SignIn(interactive); }
    void SignOut() override { _inner.SignOut(); }
    bool IsSignedIn() const override { return _inner.IsSignedIn(); }
    std::string LocalPlayerId() const override { return _inner.LocalPlayerId(); }
    std::string LocalPlayerName() const override { return _inner.LocalPlayerName(); }
    // Keeps the callback without calling it, so the caller sees a synchronisation that has not
    // answered yet. Reads and writes still go straight to the inner services.
    void Synchronize(SyncListener onComplete) override { held.push_back(std::move(onComplete)); }
    int AddSyncListener(SyncListener listener) override { return _inner.AddSyncListener(std::move(listener)); }
    void RemoveSyncListener(int listener) override { _inner.RemoveSyncListener(listener); }
    bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    std::optional<std::string> GetString(std::string_view key) const override { return _inner.GetString(key); }
    void SetString(std::string_view key, std::string_view text) override { _inner.SetString(key, text); }
    void Remove(std::string_view key) override { _inner.Remove(key); }
    std::vector<std::pair<std::string, std::string>> Snapshot() const override { return _inner.Snapshot(); }

    /// Lets the oldest held synchronisation run.
    void Release() {
        // Needs at least one held callback, as front on an empty vector is undefined. The entry is
        // moved out and erased before the inner call, so a callback that asks for another
        // synchronisation can add to the list without disturbing this one.
        auto next = std::move(held.front());
        held.erase(held.begin());
        _inner.Synchronize(std::move(next));
    }

    std::vector<SyncListener> held;

private:
    FolderGameServices _inner;
};

}  // namespace

TEST_F(CloudProgressTest, StartUpWaitsTenSecondsForTheCloudAndALateAnswerStillCounts) {
    WriteCloud(first, {{"Saves", Saves(8)}, {"Wallet", R"("cloud")"}});
    first.SwitchOn();
    // Built after the phone is on, to replace the services it installed. The reference is taken
    // before the ownership goes to Device and is used later to release the answer.
    auto owned = std::make_unique<HeldGameServices>(first.settings.gameServices);
    HeldGameServices& services = *owned;
    Device::Install(std::unique_ptr<IGameServices>(std::move(owned)));

    Launch launch;
    launch.BindCloud();
    // The steps are started by hand so that the cloud's can be left running while time passes.
    Await(launch.Auth().Initialize());
    Await(launch.Local().Initialize());
    Task<> sync = launch.Cloud().Initialize();
    StepSeconds(9.8f);
    EXPECT_FALSE(sync.IsCompleted());
    // 9.8 and 0.4 seconds make 10.2, just past the ten-second limit.
    StepSeconds(0.4f);
    ASSERT_TRUE(sync.IsCompleted()) << "start-up goes on without the cloud";
    // The wait has been given up although the services still hold the callback.
    EXPECT_FALSE(launch.Cloud().SyncInProgress());
    Await(launch.Updater().Initialize());
    std::string text;
    EXPECT_FALSE(launch.Local().TryGetValue("Wallet", text)) << "nothing merged with a cloud nobody heard";

    // The late answer reaches the cloud after start-up has moved on. It still counts as
    // synchronised, and both stored keys, Saves and Wallet, can then be listed.
    services.Release();
    Step();
    EXPECT_TRUE(launch.Cloud().HasSynchronized());
    EXPECT_EQ(launch.Cloud().Enumerate().size(), 2u);
}
