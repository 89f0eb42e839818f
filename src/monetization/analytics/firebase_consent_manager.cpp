/*
 * Hands consent choices to the product analytics SDK and retries while the SDK reports that it is
 * not initialized. A refused call stores what it wanted in one shared State and starts a Retry
 * loop, which repeats the call until it goes through or the attempts run out. Consent signals and
 * the collection switch have separate pending and running flags, so the two loops work
 * independently. ApplyConsentFromUmp derives the signals from the stored form answer and feeds
 * them into the same path.
 */
#include "monetization/analytics/firebase_consent_manager.h"

#include <fmt/format.h>

#include <string>

#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/core/exceptions.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "features/consent/region/consent_log.h"
#include "platform/analytics/product_analytics_sdk.h"

namespace UCM {

namespace {

// Everything starts as denied, so a signal nobody set grants nothing.
struct Signals {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
};

// A pending flag says that work is waiting, a running flag that a loop is already looking after
// it.
struct State {
    bool pendingConsent = false;
    Signals pending;
    bool pendingCollection = false;
    bool consentRetryRunning = false;
    bool collectionRetryRunning = false;
    /// A new run leaves the loops of the old one behind.
    int run = 0;
};

// The one State lives for the whole process and is overwritten in place by Reset, so references
// held by suspended loops stay valid.
State& Current() {
    static State state;
    return state;
}

// Each message carries the class's label itself, so that the log line reads as it is written here.
void Info(std::string_view message) {
    ConsentLog::Info(message);
}
void Warning(std::string_view message) {
    ConsentLog::Warning(message);
}
void Error(std::string_view message) {
    ConsentLog::Error(message);
}

const char* Text(bool value) {
    return value ? "True" : "False";
}

ProductAnalyticsConsentStatus StatusOf(bool granted) {
    return granted ? ProductAnalyticsConsentStatus::Granted : ProductAnalyticsConsentStatus::Denied;
}

/// Tries `attempt` once a second while `pending` holds, for at most a minute.
Task<> Retry(bool State::*pending, bool State::*running, void (*attempt)(), std::string_view giveUp) {
    State& state = Current();
    // An attempt that is refused again calls Retry from inside the loop; this check makes that
    // call return at once, leaving one loop per flag.
    if (state.*running) co_return;
    state.*running = true;
    // Remembered so that the loop can tell after each wait whether Reset has happened meanwhile.
    const int run = state.run;
    int attempts = 0;
    // Each attempt lowers the flag first, and only another "not initialized" refusal raises it
    // again; success or a different error therefore ends the loop.
    while (state.*pending) {
        // Checked before waiting: with a limit of 2 the loop waits and tries twice, then gives up
        // if the flag is still up.
        if (attempts >= FirebaseConsentManager::MaxRetryAttempts) {
            state.*pending = false;
            Warning(giveUp);
            break;
        }
        co_await RealSeconds(FirebaseConsentManager::RetrySeconds);
        // Leaves without touching the running flag, which by now belongs to the new run.
        if (state.run != run) co_return;
        attempts++;
        attempt();
    }
    // Without this, no later refusal could start a loop again.
    state.*running = false;
}

void RetryCollection() {
    // Lowered before the call, because a new refusal raises it again inside the call.
    Current().pendingCollection = false;
    FirebaseConsentManager::SetAnalyticsCollectionEnabled(true);
}

/// What the consent form stored for `key`, or `fallback`.
std::string ReadFormAnswer(const char* key, std::string_view fallback) {
    try {
        return Device::Preferences().GetString(key, fallback);
    } catch (const std::exception& error) {
        Error(fmt::format("[Firebase Consent Manager] Failed to read {} from the device preferences: {}", key,
                          error.what()));
        return std::string(fallback);
    }
}

}  // namespace

// Catches everything, so callers need only look at the result.
bool FirebaseConsentManager::FirebaseAvailable() {
    try {
        if (ProductAnalyticsSdk::Current()) return true;
        Warning("[Firebase Consent Manager] The product analytics SDK was not found among the loaded code.");
    } catch (...) {
        Error("[Firebase Consent Manager] Got exception while trying to find Firebase");
    }
    return false;
}

void FirebaseConsentManager::SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData,
                                               bool adPersonalization) {
    // With no SDK present the signals are dropped, not stored for a retry.
    if (!FirebaseAvailable()) {
        Info("[Firebase Consent Manager] Firebase not found!");
        return;
    }
    try {
        IProductAnalyticsSdk& sdk = *ProductAnalyticsSdk::Current();
        // The four signals go in one call, before collection is switched on.
        sdk.SetConsent({{ProductAnalyticsConsentType::AnalyticsStorage, StatusOf(analyticsStorage)},
                        {ProductAnalyticsConsentType::AdStorage, StatusOf(adStorage)},
                        {ProductAnalyticsConsentType::AdUserData, StatusOf(adUserData)},
                        {ProductAnalyticsConsentType::AdPersonalization, StatusOf(adPersonalization)}});
        Info(
            fmt::format("[Firebase Consent Manager] Consent signals applied: analytics={} adStorage={} adUserData={} "
                        "adPersonalization={}",
                        Text(analyticsStorage), Text(adStorage), Text(adUserData), Text(adPersonalization)));
        // Collection goes on whatever the signals say: they decide what the SDK may keep, not whether it runs.
        sdk.SetAnalyticsCollectionEnabled(true);
    } catch (const InvalidOperationException&) {
        // This handler has to precede the general one below, or a not-yet-ready SDK would count as
        // a final failure. Newer signals overwrite the stored ones, so a loop already running
        // applies the latest choice.
        State& state = Current();
        state.pending = {analyticsStorage, adStorage, adUserData, adPersonalization};
        state.pendingConsent = true;
        Warning("[Firebase Consent Manager] Firebase not yet initialized. Will retry automatically.");
        Retry(&State::pendingConsent, &State::consentRetryRunning, &ApplyPendingConsent,
              "[Firebase Consent Manager] Gave up waiting for Firebase after 60s.");
    } catch (const std::exception& error) {
        Error(fmt::format("[Firebase Consent Manager] Failed to set consent: {}", error.what()));
    }
}

void FirebaseConsentManager::SetConsent(bool granted) {
    SetConsentSignals(granted, granted, granted, granted);
}

void FirebaseConsentManager::ApplyPendingConsent() {
    State& state = Current();
    if (!state.pendingConsent) return;
    // Has to come before SetConsentSignals, which sets the flag again when refused; clearing it
    // afterwards would lose that retry.
    state.pendingConsent = false;
    Info("[Firebase Consent Manager] Applying pending consent after Firebase init.");
    // Copied because a refused call writes to state.pending again.
    const Signals signals = state.pending;
    SetConsentSignals(signals.analyticsStorage, signals.adStorage, signals.adUserData, signals.adPersonalization);
}

void FirebaseConsentManager::SetAnalyticsCollectionEnabled(bool enabled) {
    if (!FirebaseAvailable()) return;
    try {
        ProductAnalyticsSdk::Current()->SetAnalyticsCollectionEnabled(enabled);
        Info(fmt::format("[Firebase Consent Manager] Analytics collection enabled: {}", Text(enabled)));
    } catch (const InvalidOperationException&) {
        // The flag must be up before Retry starts, since its loop runs only while the flag holds.
        Current().pendingCollection = true;
        Warning("[Firebase Consent Manager] Firebase not yet initialized. Will retry enabling analytics collection.");
        Retry(&State::pendingCollection, &State::collectionRetryRunning, &RetryCollection,
              "[Firebase Consent Manager] Gave up waiting for Firebase to enable analytics collection after 60s.");
    } catch (const std::exception& error) {
        Error(fmt::format("[Firebase Consent Manager] Failed to set analytics collection: {}", error.what()));
    }
}

void FirebaseConsentManager::ApplyConsentFromUmp() {
    const std::string purposes = ReadFormAnswer(PurposeConsentsKey, "");
    // An empty answer leaves the SDK's consent as it was instead of denying everything.
    if (purposes.empty()) {
        Info("[Firebase Consent Manager] IABTCF_PurposeConsents is empty, skipping consent apply.");
        return;
    }
    // Purpose 1: storing and reading on the device; purpose 4: personalised advertising profiles.
    const bool purpose1 = purposes[0] == '1';
    // Purposes are counted from 1, so purpose 4 is at index 3; a shorter answer counts as a
    // refusal.
    const bool purpose4 = purposes.size() >= 4 && purposes[3] == '1';
    Info(fmt::format("[Firebase Consent Manager] IABTCF_PurposeConsents: {}, purpose1={}, purpose4={}", purposes,
                     Text(purpose1), Text(purpose4)));
    // Personalisation needs both purposes: "1001" grants all four signals, "1000" all but
    // personalisation, and "0001" none.
    SetConsentSignals(purpose1, purpose1, purpose1, purpose1 && purpose4);
}

bool FirebaseConsentManager::HasPendingConsent() {
    return Current().pendingConsent;
}

void FirebaseConsentManager::Reset() {
    const int run = Current().run;
    // Drops all pending work and flags, while the raised run number makes a loop still waiting
    // from before stop when it wakes.
    Current() = State{.run = run + 1};
}

}  // namespace UCM
