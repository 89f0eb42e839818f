/*
 * Checks what the phone application says of itself: a strictly formed version, the fixed facts of
 * a mobile Android build, and a device id tied to the data folder.
 */
#include "platform/app/phone_application.h"

#include <gmock/gmock.h>

#include "engine/core/exceptions.h"

TEST(PlainVersion, IsThreeUnsignedIntegersAndNothingElse) {
    for (std::string_view good : {"1.0.0", "0.0.0", "10.20.30", "1.0.123456789"})
        EXPECT_TRUE(IsPlainVersion(good)) << good;
    // The limit is on digits: nine in a part pass above, while the ten of 1234567890 are refused
    // although that number would fit in 32 bits.
    for (std::string_view bad : {"1.0", "1.0.0.0", "1.0.0-beta", "v1.0.0", " 1.0.0", "1..0", "1.0.", ".1.0", "-1.0.0",
                                 "1.0.0 ", "1.a.0", "", "1.0.1234567890"})
        EXPECT_FALSE(IsPlainVersion(bad)) << bad;
}

TEST(PhoneApplication, IsThePhoneBuildAtTheBuildsVersion) {
    PhoneApplication application({.dataFolder = "/data/one"});
    EXPECT_EQ(application.Version(), "1.0.0");
    EXPECT_EQ(application.Platform(), RuntimePlatform::Android);
    EXPECT_FALSE(application.IsEditor());
    EXPECT_TRUE(application.IsMobile());
    EXPECT_FALSE(application.IsDebug());
    EXPECT_EQ(application.AssetsFolder(), PhoneApplication::ExecutableFolder() / "assets");
    EXPECT_EQ(application.BundleId(), "com.fareloop.game");

    EXPECT_TRUE(PhoneApplication({.dataFolder = "/data/one", .version = "2.3.4", .debug = true}).IsDebug());
    // The constructor refuses a version that is not plain, so no application exists with one.
    EXPECT_THROW(PhoneApplication({.dataFolder = "/data/one", .version = "1.0"}), ArgumentException);
}

TEST(PhoneApplication, KeepsOneDeviceIdForADataFolder) {
    // Separate objects over the same folder must agree on the id.
    auto id = PhoneApplication({.dataFolder = "/data/one"}).DeviceId();
    EXPECT_EQ(PhoneApplication({.dataFolder = "/data/one"}).DeviceId(), id);
    EXPECT_NE(PhoneApplication({.dataFolder = "/data/two"}).DeviceId(), id);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
}
