/*
 * Follows the local remote config SDK through defaults, fetch and activation, with the server's
 * values supplied by the test device's settings. Every asynchronous call goes through Later, which
 * insists that the task ends in the next frame and not in the one that asked. The other tests
 * cover turning value texts into numbers and flags, and the SDK's lifetime under Platform.
 */
#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "platform/remoteconfig/remote_config_sdk.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"
#include "support/test_device.h"

namespace {

class LocalRemoteConfigSdkTest : public EngineTest {
protected:
    // The braced pairs passed in become a JSON object, which the settings share as read-only and
    // which acts as the server's side.
    static PlatformSettings WithServer(JsonValue values) {
        PlatformSettings settings;
        settings.remoteConfig = std::make_shared<const JsonValue>(std::move(values));
        return settings;
    }
    /// The task has not ended in the frame that asked, and has by the next one.
    template <class T>
    T Later(Task<T> task) {
        EXPECT_FALSE(task.IsCompleted());
        Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

TEST_F(LocalRemoteConfigSdkTest, ServesDefaultsUntilTheFetchedServerValuesAreActivated) {
    TestDevice device(WithServer({{"interstitial_cooldown", 30}, {"ab_group", "b"}, {"organic", false}}));
    LocalRemoteConfigSdk sdk;
    EXPECT_EQ(Later(sdk.CheckAndFixDependenciesAsync()), RemoteConfigDependencyStatus::Available);
    // Defaults are given as text and turned into a number only when read, so "15" gives 15.
    Later(sdk.SetDefaultsAsync({{"interstitial_cooldown", "15"}, {"first_interstitial_cooldown", "20"}}));
    EXPECT_EQ(sdk.GetValue("interstitial_cooldown").LongValue(), 15);
    EXPECT_EQ(sdk.GetValue("interstitial_cooldown").Source(), RemoteConfigValueSource::DefaultValue);

    Later(sdk.FetchAsync(TimeSpan::FromHours(1)));
    EXPECT_EQ(sdk.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(sdk.GetValue("interstitial_cooldown").LongValue(), 15) << "fetched is not yet active";
    EXPECT_TRUE(Later(sdk.ActivateAsync()));

    EXPECT_EQ(sdk.GetValue("interstitial_cooldown").LongValue(), 30);
    EXPECT_EQ(sdk.GetValue("interstitial_cooldown").Source(), RemoteConfigValueSource::RemoteValue);
    // The server has no value for this name, so the default outlives the activation.
    EXPECT_EQ(sdk.GetValue("first_interstitial_cooldown").LongValue(), 20);
    EXPECT_EQ(sdk.GetValue("ab_group").StringValue(), "b");
    EXPECT_FALSE(sdk.GetValue("organic").BooleanValue());
    // A name known neither to the server nor to the defaults still gives a value: empty text with
    // the static source.
    EXPECT_EQ(sdk.GetValue("unheard").Source(), RemoteConfigValueSource::StaticValue);
    EXPECT_EQ(sdk.GetValue("unheard").StringValue(), "");
    EXPECT_THAT(sdk.Keys(), testing::UnorderedElementsAre("interstitial_cooldown", "first_interstitial_cooldown",
                                                          "ab_group", "organic"));
    EXPECT_FALSE(Later(sdk.ActivateAsync())) << "nothing new";

    EXPECT_EQ(Later(sdk.GetInstallationTokenAsync(true)), "local-installation");
    const std::vector<JsonValue> calls = device.Outbox("remote-config");
    // Stops the test before the fixed indexes below could reach past the end of a short outbox.
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0], JsonValue({{"call", "checkDependencies"}}));
    EXPECT_EQ(calls[1]["defaults"]["interstitial_cooldown"], "15");
    // The one hour cache time given to FetchAsync is noted in seconds, 3600.
    EXPECT_THAT(calls, testing::Contains(JsonValue({{"call", "fetch"}, {"cacheExpirationSeconds", 3600.0}})));
    EXPECT_THAT(calls, testing::Contains(JsonValue({{"call", "getValue"}, {"name", "ab_group"}})));
    EXPECT_EQ(calls.back(), JsonValue({{"call", "installationToken"}, {"forceRefresh", true}}));
}

TEST_F(LocalRemoteConfigSdkTest, ValuesReadAsTheKindAskedForOrRefuse) {
    // Spaces around the number and a leading plus are accepted, and 9000000000 needs more than 32
    // bits.
    for (auto [text, number] : {std::pair{"20", 20ll}, {" -7 ", -7ll}, {"+3", 3ll}, {"9000000000", 9000000000ll}})
        EXPECT_EQ(RemoteConfigValue(text, RemoteConfigValueSource::RemoteValue).LongValue(), number) << text;
    // Nothing is cut short or rounded: "1.5" and "20s" are refused whole. The last text, twenty
    // nines, is beyond the 64-bit maximum of about 9.2e18.
    for (const char* text : {"", "1.5", "twenty", "20s", "99999999999999999999"})
        EXPECT_THROW(RemoteConfigValue(text, RemoteConfigValueSource::RemoteValue).LongValue(), FormatException)
            << text;
    // Letter case does not matter, and of the numbers only 1 and 0 count as flags, so "2" is
    // refused below.
    for (auto [text, flag] : {std::pair{"true", true}, {"TRUE", true}, {"1", true}, {"false", false}, {"0", false}})
        EXPECT_EQ(RemoteConfigValue(text, RemoteConfigValueSource::RemoteValue).BooleanValue(), flag) << text;
    for (const char* text : {"", "yes please", "2"})
        EXPECT_THROW(RemoteConfigValue(text, RemoteConfigValueSource::RemoteValue).BooleanValue(), FormatException)
            << text;
}

TEST_F(LocalRemoteConfigSdkTest, ThePlatformInstallsItForItsLifetime) {
    TemporaryFolder folder;
    {
        Platform platform({.dataFolder = folder / "data"});
        // The cast gives null both for no SDK and for one of another type, so this checks presence
        // and kind together.
        EXPECT_NE(dynamic_cast<LocalRemoteConfigSdk*>(RemoteConfigSdk::Current()), nullptr);
    }
    // Platform has been destroyed at the end of the block and must have taken its SDK out of the
    // global slot.
    EXPECT_EQ(RemoteConfigSdk::Current(), nullptr);
}

}  // namespace
