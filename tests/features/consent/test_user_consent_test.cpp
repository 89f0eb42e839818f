/*
 * Runs the consent try-out component against the fixture's fake SDK: the SDK is reset first, the
 * terms window appears, accepting it ends the flow, and the tracking status can then be asked for
 * separately.
 */
#include "features/consent/test_user_consent.h"

#include "consent_test_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

TEST_F(ConsentTest, TheConsentTryOutScreenStartsTheFlowAfreshAndAsksForTheTrackingStatus) {
    SceneObject& screen = Scenes::NewObject("TestUserConsent");
    SceneObject& settings = screen.AddChild("Settings");
    auto& tryOut = screen.Add<UCM::TestUserConsent>();
    tryOut.settingsButton = settings;
    StepUntil([this] { return bool(Window()); });
    ASSERT_TRUE(Window()) << "the flow runs in the normal mode, with the consent window";
    // Compares just the first call, so whatever the flow asks of the SDK later has no bearing
    // here.
    EXPECT_EQ(sdk->calls.front(), "reset");
    Window()->Accept();
    StepUntil([this] { return log.Contains("Finish callback!"); });
    EXPECT_TRUE(log.Contains("[Corvane User Consent Manager] Finish callback!"));
    EXPECT_FALSE(settings.ActiveSelf()) << "no form was ever answered, so there are no privacy options to offer";

    tryOut.CheckAtt();
    EXPECT_TRUE(log.Contains("Att status checked Authorised"));
}
