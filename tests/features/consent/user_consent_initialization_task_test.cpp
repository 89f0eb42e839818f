/*
 * Runs the start-up task that asks for consent, checking when it completes and what it tells the
 * ad network. The fixture installs a local mediation SDK and binds a switchable ad-free mode; the
 * tests answer the window and read the reported consent back from the device's outbox.
 */
#include <gmock/gmock.h>

#include "common/events/disposable_action.h"
#include "consent_test_fixture.h"
#include "engine/inject/container.h"
#include "features/consent/user_consent_initialization_task.h"
#include "monetization/ads/ad_free_mode_interfaces.h"
#include "platform/ads/local_ad_mediation_sdk.h"

namespace {

class FixedAdFreeMode final : public Object, public Velmora::Ads::IAdFreeMode {
public:
    bool active = false;
    bool IsActive() const override { return active; }
    Velmora::DisposableActions::DisposableAction<bool>& ActiveChangedAction() override { return _changed; }
    bool WasEverActive() const override { return active; }
    bool ChangedThisRun() const override { return false; }

private:
    Velmora::DisposableActions::DisposableAction<bool> _changed;
};

class UserConsentInitializationTaskTest : public ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        AdMediationSdk::Install(std::make_unique<LocalAdMediationSdk>());
        // The empty deleter lets the container hold a shared_ptr to a fixture member without ever
        // deleting it, so the binding must not be used once the fixture is gone.
        Engine::Services().BindInstance(std::shared_ptr<FixedAdFreeMode>(&adFree, [](auto*) {}));
    }
    void TearDown() override {
        AdMediationSdk::Install(nullptr);
        ConsentTest::TearDown();
    }

    /// What the ad network was told of the player's consent.
    std::vector<bool> ToldConsent() const {
        std::vector<bool> told;
        // The outbox mixes different kinds of calls; the consent ones are picked out in the order
        // they were made.
        for (const JsonValue& call : device.Outbox("ad-mediation"))
            if (call["call"] == "setHasUserConsent") told.push_back(call["consent"].get<bool>());
        return told;
    }

    FixedAdFreeMode adFree;
    UCM::UserConsentInitializationTask task;
};

}  // namespace

TEST_F(UserConsentInitializationTaskTest, StartUpWaitsForTheWindowAndTellsTheAdNetworkWhatThePlayerAnswered) {
    // Refusal has to come first: an acceptance stores the terms version, which ResetForTests
    // leaves in place, and the second round would then show no window. The outbox is not cleared
    // between rounds, hence false followed by true at the end.
    for (bool accept : {false, true}) {
        UCM::UserConsentManager::ResetForTests();
        Task<> running = task.Execute();
        StepUntil([this] { return bool(Window()); });
        Step(10);
        EXPECT_FALSE(running.IsCompleted()) << "start-up waits for the player";
        if (accept)
            Window()->Accept();
        else
            Window()->Close();
        Step(3);
        EXPECT_TRUE(running.IsCompleted());
    }
    EXPECT_THAT(ToldConsent(), testing::ElementsAre(false, true));
    EXPECT_EQ(task.Name(), "User Consent");
}

TEST_F(UserConsentInitializationTaskTest, TheAdFreeModeStillAsksForTheTermsButNeverForTheConsentForm) {
    adFree.active = true;
    // A country that otherwise gets the consent form, so the empty SDK call list below is due to
    // the ad-free mode.
    region = "fr";
    Task<> running = task.Execute();
    StepUntil([this] { return bool(Window()); });
    ASSERT_TRUE(Window()) << "the consent window shows in the ad-free mode too";
    Window()->Accept();
    Step(3);
    EXPECT_TRUE(running.IsCompleted());
    EXPECT_THAT(sdk->calls, testing::IsEmpty());
    EXPECT_THAT(ToldConsent(), testing::ElementsAre(true));
}
