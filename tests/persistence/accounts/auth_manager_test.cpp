/*
 * Drives sign-in on a simulated phone and checks which provider is chosen, whether it counts as
 * guest or offline, and which record is kept for the next start. A test sets the answer of the
 * game services and the stored record first, then opens a launch, which listens for provider
 * changes and awaits Initialize. The record is read back from the preference file, so a choice
 * that stayed in memory would fail. Later tests sign out and delete the account on a launch that
 * is already running.
 */
#include "persistence/accounts/auth_manager.h"

#include "common/events/observable_extensions.h"
#include "engine/core/clock.h"
#include "engine/device/preferences.h"
#include "persistence/accounts/phone.h"

using testing::HasSubstr;
using Velmora::Auth::AuthManager;

namespace {

class AuthManagerTest : public PhoneTest {
protected:
    /// Starts sign-in as a launch of the game does, counting the changes of provider.
    std::unique_ptr<Launch> Open(bool online = true, bool listed = true) {
        if (!phone.on) phone.SwitchOn();
        auto launch = std::make_unique<Launch>(online);
        if (!listed) launch->authConfig->Platforms.clear();
        // Added before Initialize so that the choice made during start-up is counted. The counter
        // belongs to the fixture and is not reset here, so launches in one test add up unless the
        // test clears it.
        Velmora::DisposableActions::AddListener(launch->Auth().OnAuthProviderChanged(), [this] { changes++; });
        Await(launch->Auth().Initialize());
        return launch;
    }
    // The preferences belong to the running device, so the phone is switched on before the record
    // is written. Open then finds it on and leaves it so.
    void Remember(std::string_view record) {
        phone.SwitchOn();
        Device::Preferences().SetString(AuthManager::PreferenceKey, record);
    }
    /// The record as the preference store has it on the disk.
    std::string RecordOnDisk() const {
        // Parses the file itself instead of asking the preferences, and gives an empty text when
        // the key is absent.
        const JsonValue all = JsonValue::parse(Read(phone.folder / "preferences.json"));
        return all.value(AuthManager::PreferenceKey, "");
    }

    Phone phone{folder / "phone", folder / "cloud"};
    int changes = 0;
};

}  // namespace

// Each row starts on an emptied phone with its own record, answer and connection. Offline is
// expected only where an account is kept without a fresh sign-in; a guest without a connection
// does not count as offline.
TEST_F(AuthManagerTest, TheFirstAttemptChoosesByPlatformRecordAndConnection) {
    struct Case {
        const char* name;
        std::string record;
        bool online, listed;
        // What the game services answer if the manager asks them to sign in.
        SignInOutcome outcome;
        std::string provider;
        bool offline;
        std::string saved;
    };
    const std::string account = R"({"CurrentProviderId":"GameServices","CurrentPlayerId":"player-1"})";
    const std::string guest = R"({"CurrentProviderId":"Guest","CurrentPlayerId":"Guest"})";
    // The names are bound by position, so they must follow the order of the fields in Case.
    for (const auto& [name, record, online, listed, outcome, provider, offline, saved] : {
             Case{"first start signs in", "", true, true, SignInOutcome::Ok, "GameServices", false, account},
             Case{"a refusal makes a guest", "", true, true, SignInOutcome::Fail, "Guest", false, guest},
             Case{"offline after an account", account, false, true, SignInOutcome::Ok, "GameServices", true, account},
             Case{"offline after the guest", guest, false, true, SignInOutcome::Ok, "Guest", false, guest},
             Case{"offline without a player id", R"({"CurrentProviderId":"GameServices","CurrentPlayerId":null})",
                  false, true, SignInOutcome::Ok, "Guest", false, guest},
             Case{"platform not listed", account, true, false, SignInOutcome::Ok, "Guest", false, guest},
             Case{"the account refuses again", account, true, true, SignInOutcome::Fail, "GameServices", true, account},
             Case{"a provider nobody binds", R"({"CurrentProviderId":"Elsewhere","CurrentPlayerId":"x"})", true, true,
                  SignInOutcome::Ok, "Guest", false, guest},
         }) {
        // The phone is off while its folder is deleted and the answer is changed; Remember
        // switches it on again with both in place.
        phone.SwitchOff();
        std::filesystem::remove_all(phone.folder);
        phone.settings.gameServices.signIn = outcome;
        Remember(record);
        changes = 0;
        auto launch = Open(online, listed);
        auto& auth = launch->Auth();
        ASSERT_NE(auth.CurrentProvider(), nullptr) << name;
        EXPECT_EQ(auth.CurrentProvider()->Id(), provider) << name;
        EXPECT_EQ(auth.IsOffline(), offline) << name;
        EXPECT_EQ(auth.IsGuest(), provider == "Guest") << name;
        if (offline) EXPECT_EQ(auth.CurrentProvider()->PlayerId(), "player-1") << name;
        EXPECT_EQ(RecordOnDisk(), saved) << name << ": written to the disk at once";
        // One change is expected even when the account is refused and the guest takes its place,
        // so listeners hear about the final choice alone.
        EXPECT_EQ(changes, 1) << name;
    }
}

// 9.8 seconds stay short of the ten-second limit and 10.2 are past it, which leaves room for the
// length of a frame on both sides. The launch is built by hand because Open would wait for the
// start to finish.
TEST_F(AuthManagerTest, ASignInThatNeverAnswersEndsAsTheGuestAfterTenSeconds) {
    phone.settings.gameServices.signIn = SignInOutcome::Silent;
    phone.SwitchOn();
    Launch launch;
    Task<> start = launch.Auth().Initialize();
    StepSeconds(9.8f);
    EXPECT_FALSE(start.IsCompleted());
    EXPECT_TRUE(launch.Auth().InProgress());
    StepSeconds(0.4f);
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(launch.Auth().IsGuest());
    EXPECT_EQ(launch.Auth().Record().CurrentProviderId, "Guest");
}

TEST_F(AuthManagerTest, AnUnreadableRecordCountsAsEmpty) {
    // The first text is cut off and is no JSON at all; the second is valid JSON but an array where
    // an object is expected. Both must lead to the normal sign-in of a first start.
    for (std::string record : {"{\"CurrentProviderId\":", "[1,2]"}) {
        phone.SwitchOff();
        std::filesystem::remove_all(phone.folder);
        Remember(record);
        auto launch = Open();
        EXPECT_EQ(launch->Auth().CurrentProvider()->Id(), "GameServices") << record;
        EXPECT_TRUE(log.Contains("could not be read")) << record;
        // Cleared so that the message of the first record cannot satisfy the check for the second.
        log.lines.clear();
    }
}

TEST_F(AuthManagerTest, SignOutFallsBackToTheGuestUnlessTheDeviceIsOffline) {
    auto launch = Open();
    launch->Auth().SignOut();
    EXPECT_TRUE(launch->Auth().IsGuest());
    EXPECT_FALSE(Device::GameServices().IsSignedIn());
    // One change came from start-up and one from falling back to the guest.
    EXPECT_EQ(changes, 2);
    launch->Auth().SignOut();
    EXPECT_EQ(changes, 2) << "choosing the current provider again changes nothing";

    Remember(R"({"CurrentProviderId":"GameServices","CurrentPlayerId":"player-1"})");
    // The new launch starts before the assignment destroys the old one, so both exist for a
    // moment.
    launch = Open(false);
    ASSERT_TRUE(launch->Auth().IsOffline());
    launch->Auth().SignOut();
    EXPECT_TRUE(launch->Auth().IsOffline()) << "offline, the attempt with the guest fails and the account stays";
}

TEST_F(AuthManagerTest, DeletingTheAccountSendsOnePutWithTheTokenNeverLoggedThenSignsOut) {
    // 8:05:03 plus a quarter of a second, which makes the fraction .25 in the expected event time
    // and shows that parts of a second are kept.
    const DateTime at(DateTime(2026, 12, 29, 8, 5, 3).Ticks() + TimeSpan::TicksPerSecond / 4, DateTimeKind::Utc);
    Clock::Install(std::make_unique<ManualClock>(at));
    const std::string token = "Bearer 123e4567-e89b-12d3-a456-426614174000";
    auto launch = Open();
    launch->authConfig->RemoveDataUrl = "https://data.example/prod/streams/GDPR/record";
    launch->authConfig->BearerToken = token;

    // Signs out as well as sending, so the guest is current as soon as the call returns.
    launch->Auth().DelAccount("device-7", "app", {{"app_instance_id", "abc"}});
    EXPECT_TRUE(launch->Auth().IsGuest());
    ASSERT_EQ(phone.http->Calls().size(), 1u);
    const HttpRequest& request = phone.http->Calls()[0].request;
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.url, "https://data.example/prod/streams/GDPR/record");
    EXPECT_EQ(request.headers.Get("Authorization"), token);
    EXPECT_EQ(request.headers.Get("Content-Type"), "application/json");
    const JsonValue body = JsonValue::parse(request.body);
    EXPECT_EQ(body["PartitionKey"], "gdpr");
    EXPECT_EQ(body["Data"]["event_datetime"], "1798531503.25") << "seconds since 1970 by the game's clock";
    EXPECT_EQ(body["Data"]["bundle_id"], Device::Application().BundleId());
    EXPECT_EQ(body["Data"]["platform"], "android");
    // The identifiers passed by the caller come first, as plain key and value pairs, and the
    // device id follows as an object with a type and a value.
    EXPECT_EQ(body["Data"]["ids"],
              JsonValue::parse(R"([{"app_instance_id":"abc"},{"type":"AppsFlyerId","value":"device-7"}])"));
    // Compares the raw text because parsing would hide it: the body is indented by two spaces and
    // the event time is the first field of Data.
    EXPECT_THAT(request.body, HasSubstr("\n  \"Data\": {\n    \"event_datetime\""));
    // Looks for a piece of the token without its prefix, so a line that shows the token in either
    // form is found.
    for (const auto& line : log.lines) EXPECT_THAT(line, testing::Not(HasSubstr("123e4567"))) << line;

    // Without an address, or with one that would show the token to the network, nothing goes out.
    for (std::string url : {"", "http://data.example/prod/streams/GDPR/record"}) {
        launch->authConfig->RemoveDataUrl = url;
        launch->Auth().DelAccount("device-7", "app", {});
        EXPECT_EQ(phone.http->Calls().size(), 1u) << url;
    }
    EXPECT_TRUE(log.Contains("its address is not set"));
    // Exactly one error is expected for the two addresses: the plain http one is an error, the
    // empty one is just a log line.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("not an https")));
}
