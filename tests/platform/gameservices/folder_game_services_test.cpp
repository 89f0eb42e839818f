/*
 * Tests game services whose cloud is a plain folder, with several objects standing for phones of
 * one player. A phone keeps its changes to itself until Synchronize, which settles its whole set
 * of values against the cloud file by the revision in "Saves". Sign-in and synchronisation answer
 * in a later frame, so the helpers step the engine before they look. Tests finish the settings
 * before they create the device from them, and the phones share one cloud folder.
 */
#include "platform/gameservices/folder_game_services.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/game_services.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/test_device.h"

namespace {

class FolderGameServicesTest : public EngineTest {
protected:
    FolderGameServicesTest() {
        settings.online = true;
        settings.gameServices = {
            .available = true, .signIn = SignInOutcome::Ok, .playerId = "p/1", .cloudDir = cloud.Path()};
    }

    /// One of the player's phones, signed in.
    std::unique_ptr<FolderGameServices> Phone(SignInOutcome outcome = SignInOutcome::Ok) {
        // A copy, so that one phone's sign-in outcome does not change the settings for the next.
        auto gameServices = settings.gameServices;
        gameServices.signIn = outcome;
        auto phone = std::make_unique<FolderGameServices>(gameServices);
        phone->SignIn(true);
        Step();
        return phone;
    }

    /// Synchronises and waits for the answer.
    bool Sync(IGameServices& phone) {
        std::optional<bool> answer;
        phone.Synchronize([&](bool success) { answer = success; });
        EXPECT_FALSE(answer) << "the answer comes in a later frame";
        Step();
        return answer.value_or(false);
    }

    // Doubled braces are fmt's way to write one brace: Saves(3) gives {"Revision":3}.
    static std::string Saves(int revision) { return fmt::format(R"({{"Revision":{}}})", revision); }

    TemporaryFolder cloud;
    PlatformSettings settings;
    std::optional<TestDevice> device;
};

}  // namespace

TEST_F(FolderGameServicesTest, SignInAnswersAsThePlatformSettingsSayInALaterFrame) {
    device.emplace(settings);
    struct Case {
        SignInOutcome outcome;
        std::vector<SignInStatus> heard;
        bool signedIn;
    };
    // Silent is a sign-in that never ends: its listener hears SigningIn and then nothing more,
    // even with a second frame.
    for (const auto& [outcome, heard, signedIn] :
         {Case{SignInOutcome::Ok, {SignInStatus::SigningIn, SignInStatus::SignedIn}, true},
          Case{SignInOutcome::Fail, {SignInStatus::SigningIn, SignInStatus::Failed}, false},
          Case{SignInOutcome::Silent, {SignInStatus::SigningIn}, false}}) {
        auto gameServices = settings.gameServices;
        gameServices.signIn = outcome;
        FolderGameServices phone(gameServices);
        std::vector<SignInStatus> statuses;
        std::optional<std::string> error;
        phone.AddSignInListener([&](SignInStatus status, const std::optional<std::string>& why) {
            statuses.push_back(status);
            if (why) error = why;
        });
        phone.SignIn(true);
        // Not even SigningIn is reported from within the call; a listener hears it once frames
        // run.
        EXPECT_TRUE(statuses.empty());
        Step(2);
        EXPECT_EQ(statuses, heard);
        EXPECT_EQ(phone.IsSignedIn(), signedIn);
        EXPECT_EQ(phone.LocalPlayerId(), signedIn ? "p/1" : "");
        EXPECT_EQ(error.has_value(), outcome == SignInOutcome::Fail);
    }

    auto absent = settings.gameServices;
    absent.available = false;
    FolderGameServices none(absent);
    EXPECT_FALSE(none.IsAvailable());
    // Where the services are absent, signing in is a caller's mistake and throws at once, unlike a
    // failed sign-in, which is told to the listeners.
    EXPECT_THROW(none.SignIn(true), InvalidOperationException);
}

TEST_F(FolderGameServicesTest, TwoPhonesOfOnePlayerShareTheCloudThroughSynchronisation) {
    device.emplace(settings);
    auto first = Phone();
    auto second = Phone();
    first->SetString("Saves", Saves(3));
    first->SetString("Wallet", R"({"cash":5})");
    EXPECT_FALSE(second->HasKey("Wallet")) << "nothing travels before a synchronisation";
    ASSERT_TRUE(Sync(*first));
    EXPECT_EQ(first->CloudFile().parent_path(), cloud.Path()) << "a slash in the player id names no subfolder";

    ASSERT_TRUE(Sync(*second));
    EXPECT_EQ(second->GetString("Wallet"), R"({"cash":5})");
    // A removal has to travel like any other change. Revision 4 beats the cloud's 3, so the second
    // phone's set, now without the wallet, replaces the cloud's, and the first phone loses the key
    // at its next synchronisation.
    second->Remove("Wallet");
    second->SetString("Saves", Saves(4));
    ASSERT_TRUE(Sync(*second));
    ASSERT_TRUE(Sync(*first));
    EXPECT_FALSE(first->HasKey("Wallet"));
    EXPECT_EQ(first->GetString("Saves"), Saves(4));
}

TEST_F(FolderGameServicesTest, NeverReplacesTheCloudBySetOfLowerRevision) {
    device.emplace(settings);
    auto played = Phone();
    played->SetString("Saves", Saves(40));
    played->SetString("Wallet", R"({"cash":900})");
    ASSERT_TRUE(Sync(*played));
    // The player id "p/1" becomes the file name with its slash written as %2F.
    const std::string before = cloud.Read("p%2F1.json");

    // A phone that never heard of the cloud's progress starts its own at revision 1.
    auto fresh = Phone();
    fresh->SetString("Saves", Saves(1));
    fresh->SetString("Wallet", R"({"cash":0})");
    EXPECT_TRUE(Sync(*fresh)) << "the conflict is settled, for the cloud";
    // Revision 1 loses to 40, so the file stays the same to the byte and the phone takes over the
    // cloud's set, wallet included. The call still reports success.
    EXPECT_EQ(cloud.Read("p%2F1.json"), before);
    EXPECT_EQ(fresh->GetString("Wallet"), R"({"cash":900})");

    // A tie goes to the phone.
    fresh->SetString("Wallet", R"({"cash":901})");
    // The phone now stands at 40 like the cloud. With 40 against 40 its own wallet of 901 goes up,
    // and the other phone, which changed nothing since, receives it.
    fresh->SetString("Saves", Saves(40));
    ASSERT_TRUE(Sync(*fresh));
    ASSERT_TRUE(Sync(*played));
    EXPECT_EQ(played->GetString("Wallet"), R"({"cash":901})");
}

TEST_F(FolderGameServicesTest, ASynchronisationFailsOfflineSignedOutOrOnAFullDiskAndKeepsTheChanges) {
    settings.online = false;
    device.emplace(settings);
    auto phone = Phone();
    phone->SetString("Saves", Saves(1));
    std::vector<bool> heard;
    phone->AddSyncListener([&](bool success) { heard.push_back(success); });
    EXPECT_FALSE(Sync(*phone));

    device.reset();
    settings.online = true;
    // The same phone object carries on with the new, online device, still holding the change it
    // could not send.
    device.emplace(settings);
    // The fault strikes the first write of the cloud file only, so the next try can succeed with
    // nothing else changed.
    device->files->InjectFault(FileFault::DiskFull, 1, "p%2F1.json");
    EXPECT_FALSE(Sync(*phone));
    // The failed write leaves no partial file behind for another phone to read.
    EXPECT_FALSE(std::filesystem::exists(cloud / "p%2F1.json"));
    EXPECT_TRUE(Sync(*phone)) << "the changes were kept for the next try";
    // Listeners hear each try once, in order: offline, full disk, success.
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));
    // Failing to synchronise is an expected outcome and logs no error.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    phone->SignOut();
    // The values belong to the signed-in player, so they are out of reach after signing out.
    EXPECT_FALSE(phone->HasKey("Saves"));
    EXPECT_FALSE(Sync(*phone));
}

TEST_F(FolderGameServicesTest, ThePlatformInstallsThemFromThePlatformSettings) {
    TemporaryFolder data;
    {
        // The block ends this platform before the second one is built on the same folder.
        Platform platform({.dataFolder = data.Path()});
        EXPECT_FALSE(Device::GameServices().IsAvailable()) << "without a gameServices entry";
    }
    // Must be written before the platform is constructed from the folder. The entry does not
    // mention availability; being there is enough.
    data.Write("platform.json", R"({"gameServices": {"signIn": "ok", "playerId": "g-7"}})");
    Platform platform({.dataFolder = data.Path()});
    IGameServices& services = Device::GameServices();
    EXPECT_TRUE(services.IsAvailable());
    services.SignIn(true);
    Step();
    EXPECT_EQ(services.LocalPlayerId(), "g-7");
}
