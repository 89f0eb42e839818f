/*
 * Checks how `FirebaseConsentManager` turns a stored consent answer, or signals given directly,
 * into the product-analytics SDK's four consent settings. An SDK that throws
 * `InvalidOperationException` counts as not started: the signals are kept and tried again about
 * once a second until it accepts them or a minute has passed, whereas another kind of error is
 * logged and the signals are dropped. The manager and the installed SDK are both static state, so
 * they are reset around each test. The fixture's cases run over a fake that can refuse, the last
 * test over the local SDK.
 */
#include "monetization/analytics/firebase_consent_manager.h"

#include "platform/analytics/product_analytics_sdk.h"
#include "support/engine_test.h"
#include "support/test_device.h"

using UCM::FirebaseConsentManager;

namespace {

using Consent = std::map<ProductAnalyticsConsentType, ProductAnalyticsConsentStatus>;

/// The product-analytics SDK, refusing as the real one does until it has been started.
class FakeSdk final : public IProductAnalyticsSdk {
public:
    void CheckAndFixDependencies(DependencyAnswer answer) override { answer(true); }
    void SetAnalyticsCollectionEnabled(bool on) override {
        // The exception type matters, since the manager takes this one for "not started yet" and
        // retries. Throwing before recording keeps refused calls out of `collection`.
        if (!started) throw InvalidOperationException("not started");
        collection.push_back(on);
    }
    void SetConsent(const Consent& signals) override {
        if (!started) throw InvalidOperationException("not started");
        // A different type from the one above, so the manager must treat it as a failure and not
        // as a reason to wait.
        if (broken) throw std::runtime_error("disk full");
        consent.push_back(signals);
    }
    void LogEvent(std::string_view, const std::vector<ProductAnalyticsParameter>&) override {}
    void SetUserProperty(std::string_view, const std::optional<std::string>&) override {}

    // Switched by the tests alone; the dependency check above does not touch it.
    bool started = true;
    bool broken = false;
    std::vector<Consent> consent;
    std::vector<bool> collection;
};

class FirebaseConsentManagerTest : public EngineTest {
protected:
    FirebaseConsentManagerTest() {
        // Static state outlives a fixture, so it is cleared before the fake goes in and again
        // after it is taken out.
        FirebaseConsentManager::Reset();
        auto owned = std::make_unique<FakeSdk>();
        // Taken before the move, which leaves `owned` empty. The pointer is good only while the
        // fake stays installed.
        sdk = owned.get();
        ProductAnalyticsSdk::Install(std::move(owned));
    }
    ~FirebaseConsentManagerTest() override {
        ProductAnalyticsSdk::Install(nullptr);
        FirebaseConsentManager::Reset();
    }

    // Builds all four entries each time, as the maps are compared whole and a missing signal would
    // fail the test.
    static Consent Signals(bool analytics, bool adStorage, bool adUserData, bool adPersonalization) {
        const auto status = [](bool granted) {
            return granted ? ProductAnalyticsConsentStatus::Granted : ProductAnalyticsConsentStatus::Denied;
        };
        return {{ProductAnalyticsConsentType::AnalyticsStorage, status(analytics)},
                {ProductAnalyticsConsentType::AdStorage, status(adStorage)},
                {ProductAnalyticsConsentType::AdUserData, status(adUserData)},
                {ProductAnalyticsConsentType::AdPersonalization, status(adPersonalization)}};
    }

    TestDevice device;
    FakeSdk* sdk = nullptr;
};

TEST_F(FirebaseConsentManagerTest, TheFormsAnswerDecidesTheFourSignals) {
    struct Case {
        std::string purposes;
        Consent expected;
    };
    // The first character decides analytics, ad storage and ad user data; the fourth decides
    // personalization, but only if the first is 1. So "1110000000" grants three signals and
    // "0111111111" none. A string too short to have a fourth character counts it as refused, as in
    // "111" and "1".
    const std::vector<Case> cases = {
        {"1111111111", Signals(true, true, true, true)},
        {"1110000000", Signals(true, true, true, false)},
        {"0111111111", Signals(false, false, false, false)},
        {"111", Signals(true, true, true, false)},
        {"1", Signals(true, true, true, false)},
    };
    for (const Case& c : cases) {
        device.preferences->SetString(FirebaseConsentManager::PurposeConsentsKey, c.purposes);
        FirebaseConsentManager::ApplyConsentFromUmp();
        ASSERT_FALSE(sdk->consent.empty());
        EXPECT_EQ(sdk->consent.back(), c.expected) << c.purposes;
    }
    // Collection is turned on even by the all-denied case, so five cases leave five `true`
    // entries.
    EXPECT_EQ(sdk->collection, std::vector<bool>(cases.size(), true)) << "collection goes on after every call";
    EXPECT_TRUE(
        log.Contains("[Corvane User Consent Manager] [Firebase Consent Manager] IABTCF_PurposeConsents: "
                     "1110000000, purpose1=True, purpose4=False"));
    EXPECT_TRUE(
        log.Contains("[Firebase Consent Manager] Consent signals applied: analytics=True adStorage=True "
                     "adUserData=True adPersonalization=False"));

    // With the key gone there is no answer to apply, so nothing is sent and the count stays at
    // five.
    device.preferences->DeleteKey(FirebaseConsentManager::PurposeConsentsKey);
    FirebaseConsentManager::ApplyConsentFromUmp();
    EXPECT_EQ(sdk->consent.size(), cases.size());
    EXPECT_TRUE(log.Contains("IABTCF_PurposeConsents is empty, skipping consent apply."));
}

TEST_F(FirebaseConsentManagerTest, WithoutTheSdkOnlyLogs) {
    // `sdk` must not be used in this test from here on.
    ProductAnalyticsSdk::Install(nullptr);
    FirebaseConsentManager::SetConsentSignals(true, true, true, true);
    FirebaseConsentManager::SetConsent(false);
    EXPECT_EQ(log.Count("[Firebase Consent Manager] Firebase not found!"), 2);
    EXPECT_FALSE(FirebaseConsentManager::FirebaseAvailable());
    // An absent SDK is not waited for, unlike one that has not started.
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
    // Has to return without throwing; nothing more is asked of it here.
    FirebaseConsentManager::SetAnalyticsCollectionEnabled(true);
}

TEST_F(FirebaseConsentManagerTest, WaitsForAnSdkThatStartsLater) {
    sdk->started = false;
    FirebaseConsentManager::SetConsentSignals(true, false, true, false);
    EXPECT_TRUE(log.Contains("Firebase not yet initialized. Will retry automatically."));
    // Newer signals replace those that wait, and the one loop sends them.
    FirebaseConsentManager::SetConsentSignals(true, true, true, false);
    // Four tries fall in this stretch, and the SDK refuses each.
    StepSeconds(4.9f);
    EXPECT_TRUE(FirebaseConsentManager::HasPendingConsent());
    sdk->started = true;
    // The fifth try, at about five seconds, succeeds. The stretch runs on past the sixth second,
    // so a loop that did not stop would show up as a sixth try.
    StepSeconds(1.2f);
    ASSERT_EQ(sdk->consent.size(), 1u);
    EXPECT_EQ(sdk->consent[0], Signals(true, true, true, false));
    // The line is logged per try, refused or not: four refusals and one success. A second loop,
    // begun by the newer signals, would have raised the number.
    EXPECT_EQ(log.Count("Applying pending consent after Firebase init."), 5);
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
    StepSeconds(3);
    EXPECT_EQ(sdk->consent.size(), 1u) << "the loop has ended";
}

TEST_F(FirebaseConsentManagerTest, GivesUpAfterAMinute) {
    sdk->started = false;
    FirebaseConsentManager::SetConsentSignals(true, true, true, true);
    // Room for sixty tries a second apart, with a margin for the closing message.
    StepSeconds(61.5f);
    EXPECT_TRUE(log.Contains("[Firebase Consent Manager] Gave up waiting for Firebase after 60s."));
    EXPECT_EQ(log.Count("Applying pending consent after Firebase init."), 60);
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
    // A start after the loop gave up changes nothing, because the signals were dropped with it.
    sdk->started = true;
    StepSeconds(2);
    EXPECT_TRUE(sdk->consent.empty());
}

TEST_F(FirebaseConsentManagerTest, OtherErrorsAreLoggedAndNotRetried) {
    sdk->broken = true;
    FirebaseConsentManager::SetConsent(true);
    EXPECT_THAT(
        log.TakeErrors(),
        testing::ElementsAre(testing::HasSubstr("[Firebase Consent Manager] Failed to set consent: disk full")));
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
}

TEST_F(FirebaseConsentManagerTest, CollectionIsSwitchedOnOnceTheSdkHasStarted) {
    sdk->started = false;
    FirebaseConsentManager::SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(log.Contains("Will retry enabling analytics collection."));
    StepSeconds(2.5f);
    sdk->started = true;
    // One second is enough for the next retry to find the SDK started. The refused tries recorded
    // nothing, so a single `true` is expected.
    StepSeconds(1);
    EXPECT_EQ(sdk->collection, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("[Firebase Consent Manager] Analytics collection enabled: True"));
}

/// The stand-in SDK on this machine takes the signals only once the analytics adapter's check has started it.
TEST(LocalProductAnalyticsSdkConsent, IsRefusedUntilTheDependencyCheckHasAnswered) {
    // There is no fixture here, so the test makes its own log, engine and device and clears the
    // static state itself.
    LogCapture log;
    Engine engine;
    TestDevice device;
    FirebaseConsentManager::Reset();
    ProductAnalyticsSdk::Install(std::make_unique<LocalProductAnalyticsSdk>());
    FirebaseConsentManager::SetConsentSignals(false, false, false, false);
    EXPECT_TRUE(FirebaseConsentManager::HasPendingConsent());
    // Starts the local SDK. The callback is left empty because only the effect on later consent
    // calls matters.
    ProductAnalyticsSdk::Current()->CheckAndFixDependencies({});
    // 90 frames of 1/60 s are 1.5 seconds, enough for one retry a second after the first refusal.
    for (int frame = 0; frame < 90; frame++) engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(FirebaseConsentManager::HasPendingConsent());
    std::vector<JsonValue> consent;
    // Picks out the consent calls, so that other calls in the outbox do not upset the count.
    // Exactly one shows that the refused attempt was not written.
    for (JsonValue& call : device.Outbox(LocalProductAnalyticsSdk::Service))
        if (call["call"] == "consent") consent.push_back(call);
    ASSERT_EQ(consent.size(), 1u);
    EXPECT_EQ(consent[0]["signals"], JsonValue::parse(R"({"AnalyticsStorage":"Denied","AdStorage":"Denied",
                                                          "AdUserData":"Denied","AdPersonalization":"Denied"})"));
    ProductAnalyticsSdk::Install(nullptr);
    FirebaseConsentManager::Reset();
}

}  // namespace
