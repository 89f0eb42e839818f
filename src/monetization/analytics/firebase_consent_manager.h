#pragma once

namespace UCM {

/// Hands the player's consent to the product-analytics SDK as its four consent signals (analytics storage, ad
/// storage, ad user data, ad personalisation) and switches its collection on. Without the SDK it only logs; while the
/// SDK is not started yet, the last signals are kept and tried again once a second for a minute. Nothing here throws.
///
/// Class-wide, main thread only.
class FirebaseConsentManager {
public:
    static constexpr int MaxRetryAttempts = 60;
    static constexpr float RetrySeconds = 1;
    /// Where the consent form leaves its answer in the device preferences: one '0' or '1' a purpose, purpose 1 first.
    static constexpr const char* PurposeConsentsKey = "IABTCF_PurposeConsents";

    static void SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
    static void SetConsent(bool granted);
    /// The signals from the consent form's stored answer: storage and ad data follow purpose 1, ad personalisation
    /// needs purposes 1 and 4.
    static void ApplyConsentFromUmp();
    static void ApplyPendingConsent();
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool FirebaseAvailable();

    /// Whether signals wait for the SDK to start.
    static bool HasPendingConsent();
    /// Forgets what waits and stops the retries, as a new run would.
    static void Reset();
};

}  // namespace UCM
