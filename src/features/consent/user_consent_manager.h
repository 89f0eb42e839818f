#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "features/consent/prewarmed_att_step.h"

namespace UCM {

class GDPRWindowController;
class UserConsentContext;
class UserConsentLocalization;
class UserConsentSettings;

/// Asks the player for privacy consent at start-up, before ads and analytics are set up, and offers the settings'
/// privacy controls later: it runs the consent steps, mirrors the outcome into the device's consent state and keeps
/// the acceptance of the terms. One for the run, made on first use.
class UserConsentManager {
public:
    static constexpr const char* ManagerVersion = "6.2.0";
    static constexpr const char* UmpVersion = "10.3.0";
    static constexpr const char* GdprLocalizationFileName = "UserConsentLocalization";
    static constexpr const char* LogPrefix = "[Corvane User Consent Manager] ";

    /// Loads and checks the settings on first use; throws when they are missing or their steps are out of order, and
    /// then tries again at the next call.
    static UserConsentManager& Instance();
    /// Forgets the manager, for a test that starts a run afresh.
    static void ResetForTests();

    ~UserConsentManager();

    /// Called after each step that ran, with its class's name.
    std::function<void(const std::string&)> UcmStepFinishedCallback;

    /// Starts the flow without waiting for it; `onFlowFinished` runs once when it is over, whatever happened.
    void StartFlow(std::function<void()> onFlowFinished, bool adFreeMode);
    /// The terms and privacy policy were accepted.
    bool GdprConsent() const;
    /// Whether the settings offer the privacy-options form.
    bool NeedShowCmpButton() const;
    Task<> ShowCmpFromSettings();
    Task<> TryShowCmpIfNeverShown();
    bool CmpIsReadyButNotShown() const;
    /// Ends when the window is closed. A window opened from the settings never changes the stored consent.
    Task<> ShowGdprWindow(bool fromSettings, std::string languageCode);
    /// Closes a window opened from the settings; false when there is none.
    bool CloseGdprWindow();
    Task<> ShowAtt();
    static void CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& statusCallback);
    static bool IsIosAttVersion() { return false; }
    /// Forgets every stored answer but the accepted terms version.
    void RemoveConsent();

    /// Whether the most recently closed consent window was accepted.
    static inline bool LastGdprWindowAccepted = false;

    UserConsentSettings& Settings() { return *_settings; }
    UserConsentLocalization& Localization() { return *_localization; }
    UserConsentContext& Context() { return *_context; }
    Ref<GDPRWindowController> ActiveWindow() const { return _activeWindow; }

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    /// Both intents of the device's consent state granted, or both denied.
    static void ApplyEngineConsent(bool hasUserConsent);

private:
    UserConsentManager();
    Task<> Flow(std::function<void()> onFlowFinished);

    std::unique_ptr<UserConsentSettings> _settings;
    std::unique_ptr<UserConsentLocalization> _localization;
    std::unique_ptr<UserConsentContext> _context;
    Ref<GDPRWindowController> _activeWindow;
    bool _activeFromSettings = false;
};

}  // namespace UCM
