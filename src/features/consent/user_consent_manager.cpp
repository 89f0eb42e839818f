/*
 * Runs the start-up consent flow and shows the consent window. One manager, made on first use,
 * owns the settings, texts and context and hands all three to the steps it runs. The flow takes
 * the configured steps in order, copies the stored acceptance into the device's consent state and
 * then reports back. The window is a path of its own: it is made from a template and filled with
 * localized texts, and its closing callback updates the shared state and lets the waiting task
 * end.
 */
#include "features/consent/user_consent_manager.h"

#include <fmt/format.h>

#include "engine/assets/addressables.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/async/wait.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "features/consent/att_step.h"
#include "features/consent/cmp_step.h"
#include "features/consent/gdpr_step.h"
#include "features/consent/gdpr_window_controller.h"
#include "features/consent/init_step.h"
#include "features/consent/region/consent_log.h"
#include "features/consent/settings_cmp_step.h"
#include "features/consent/user_consent_context.h"
#include "features/consent/user_consent_localization.h"
#include "features/consent/user_consent_settings.h"
#include "platform/consent/consent_form_sdk.h"
#include "platform/consent/end_user_consent.h"

namespace UCM {

namespace {

std::unique_ptr<UserConsentManager>& Single() {
    static std::unique_ptr<UserConsentManager> manager;
    return manager;
}

std::string ThreeParts(std::string_view version) {
    int major = 0, minor = 0, patch = 0;
    std::sscanf(std::string(version).c_str(), "%d.%d.%d", &major, &minor, &patch);
    return fmt::format("{}.{}.{}", major, minor, patch);
}

// Fills a fresh object from the asset's JSON and releases the asset whether or not reading
// succeeds. A missing optional asset gives a default-made object instead of null, so the
// constructor can use the result unchecked.
template <class T>
std::unique_ptr<T> LoadAsset(const char* path, bool required) {
    std::shared_ptr<const Asset> asset = Resources::Current().TryLoad(path);
    if (!asset) {
        if (required)
            throw InvalidOperationException(std::string(UserConsentManager::LogPrefix) +
                                            "Can't find User Consent Settings under Resources folder!");
        return std::make_unique<T>();
    }
    auto value = std::make_unique<T>();
    try {
        JsonSerializer().FromJson(asset->Root(), *value);
    } catch (...) {
        Resources::Current().Release(path);
        throw;
    }
    Resources::Current().Release(path);
    return value;
}

}  // namespace

UserConsentManager& UserConsentManager::Instance() {
    auto& single = Single();
    if (!single) {
        // Kept only once it is whole: a failure leaves the next call to try again.
        std::unique_ptr<UserConsentManager> made(new UserConsentManager());
        single = std::move(made);
    }
    return *single;
}

void UserConsentManager::ResetForTests() {
    Single().reset();
    LastGdprWindowAccepted = false;
}

UserConsentManager::UserConsentManager() {
    _context = std::make_unique<UserConsentContext>(ManagerVersion);
    _settings = LoadAsset<UserConsentSettings>(UserConsentSettings::AssetPath, true);
    _localization = LoadAsset<UserConsentLocalization>(GdprLocalizationFileName, false);
    // With no entries, selecting a language would throw for want of English, and a missing text
    // asset would then keep the manager from being made.
    if (!_localization->localizations.empty()) _localization->OnEnable();
    // Checked here so that a wrongly ordered asset fails at `Instance()` and not in the middle of
    // a flow.
    _settings->CheckSteps();
    Log(fmt::format("{} version initialized!", ThreeParts(ManagerVersion)));
    Log(fmt::format("{} is the version of the consent-form SDK it was built against.", ThreeParts(UmpVersion)));
}

// Defined here because the header only forward-declares the owned types, and `unique_ptr` needs
// them complete to delete them.
UserConsentManager::~UserConsentManager() = default;

void UserConsentManager::Log(const std::string& message) {
    ConsentLog::Info(message);
}

void UserConsentManager::LogWarning(const std::string& message) {
    ConsentLog::Warning(message);
}

void UserConsentManager::LogError(const std::string& message) {
    ConsentLog::Error(message);
}

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished, bool adFreeMode) {
    _context->IsAdFreeMode = adFreeMode;
    Log(fmt::format("Starting the flow; ad-free mode: {}", adFreeMode));
    Flow(std::move(onFlowFinished));
}

Task<> UserConsentManager::Flow(std::function<void()> onFlowFinished) {
    // The manager lives for the run: what the flow needs of it stays.
    try {
        // Initialization is started ahead of the steps and awaited only after the last one, so it
        // can still be under way while they run.
        Task<> init = _settings->InitUcmStep().DoStep(*_settings, *_localization, *_context);
        for (const auto& step : _settings->steps) {
            if (!step) continue;
            const BaseStep& each = *step;
            // Readiness is asked only when a step's turn comes, so it can depend on what earlier
            // steps left in the context. An exception from a step or from the callback ends the
            // loop, and the remaining steps do not run.
            if (step->IsStepReadyToDo(*_context)) {
                co_await step->DoStep(*_settings, *_localization, *_context);
                if (UcmStepFinishedCallback) UcmStepFinishedCallback(std::string(Type::Of(typeid(each)).ShortName()));
            } else {
                Log(fmt::format("{} is skipped!", Type::Of(typeid(each)).Name()));
            }
        }
        co_await init;
        Log("UCM flow finished!");
    } catch (...) {
        std::string what = "unknown error";
        try {
            // Rethrowing recovers the message of a standard exception; anything else keeps
            // "unknown error".
            throw;
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {
        }
        LogError(fmt::format("UCM flow exception: {}", what));
    }
    // Outside the `try`, so a failed flow also sets the device's state, from whatever acceptance
    // is stored, and still calls back. The callback comes last and finds the consent step done.
    ApplyEngineConsent(GdprConsent());
    if (onFlowFinished) onFlowFinished();
}

bool UserConsentManager::GdprConsent() const {
    return _context->GdprConsent();
}

// Besides a form SDK that requires privacy options, this needs an error-free initialization, a
// device that is online and a form that was shown before. That last condition excludes the case of
// `CmpIsReadyButNotShown`, which needs a form never shown.
bool UserConsentManager::NeedShowCmpButton() const {
    IConsentFormSdk* sdk = ConsentFormSdk::Current();
    return sdk && sdk->GetPrivacyOptionsRequirementStatus() == IConsentFormSdk::PrivacyOptionsStatus::Required &&
           !_context->CmpInitializationError && Device::Settings().online && _context->CmpEverShown();
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    return _context->CmpConsentStatus != UserConsentContext::CmpConsentUnknown && !_context->CmpInitializationError &&
           !_context->CmpEverShown();
}

Task<> UserConsentManager::ShowCmpFromSettings() {
    co_await _settings->SettingsCmpUcmStep().DoStep(*_settings, *_localization, *_context);
}

Task<> UserConsentManager::TryShowCmpIfNeverShown() {
    if (CmpIsReadyButNotShown()) {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
        co_await _settings->SettingsCmpUcmStep().DoStep(*_settings, *_localization, *_context);
    } else {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not "
            "necessary!");
    }
}

Task<> UserConsentManager::ShowAtt() {
    co_await _settings->PrewarmedAttUcmStep().DoStep(*_settings, *_localization, *_context);
}

void UserConsentManager::CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& statusCallback) {
    // This device has no tracking dialog: tracking is allowed.
    if (statusCallback) statusCallback(ATTManagerAuthorizationStatus::Authorised);
}

Task<> UserConsentManager::ShowGdprWindow(bool fromSettings, std::string languageCode) {
    // A code that matches nothing throws here, before any window exists. One that matches stays
    // selected after the window is closed.
    if (!languageCode.empty()) _localization->SetLanguage(languageCode);
    LastGdprWindowAccepted = false;

    std::vector<AssetLocation> locations = co_await Addressables::Current().Locate(_settings->popupTemplate);
    if (locations.empty() || !locations.front().isTemplate)
        throw InvalidOperationException(
            fmt::format("{}There is no consent window template '{}'.", LogPrefix, _settings->popupTemplate));
    AssetHandle handle = Addressables::Current().Load(locations.front());
    co_await handle.Completion();
    const Template source = handle.TemplateResult();
    handle.Release();

    SceneObject& object = Instantiate(source);
    Ref<GDPRWindowController> window = object.GetInChildren<GDPRWindowController>(Inactive::Include);
    // The instance is already in the scene, so it must be destroyed before the throw or it would
    // stay there.
    if (!window) {
        object.Destroy();
        throw InvalidOperationException(
            fmt::format("{}The template '{}' has no consent window.", LogPrefix, _settings->popupTemplate));
    }
    _activeWindow = window;
    _activeFromSettings = fromSettings;

    // The callback and the wait below share this flag through their own copies of the pointer, so
    // it lives as long as either needs it.
    auto answered = std::make_shared<bool>(false);
    Ref<SceneObject> root = object;
    GDPRWindowController::Texts texts{
        .header = _localization->GetGDPRHeaderLocalized(fromSettings),
        .mainText = _localization->GetGDPRDescriptionLocalized(_settings->companyName, fromSettings),
        .termsButton = _localization->GetGDPRTermsButtonTextLocalized(false),
        .privacyButton = _localization->GetGDPRPrivacyButtonTextLocalized(false),
        .linkTerms = _settings->termsLink,
        .linkPrivacy = _settings->privacyLink,
        .accept = _localization->GetAcceptText(fromSettings),
        .isHindi = _localization->GetIsHindi(),
        .goesOverflow = _localization->IsOverflowRequired(),
        .isThai = _localization->GetIsThai(),
        .isArabic = _localization->GetIsArabic(),
        .companyName = _settings->companyName,
        .companyLogo = _settings->companyLogo,
        .topImage = _settings->topImage,
    };
    window->Initialize(
        [this, answered, window, root, fromSettings](bool accepted) {
            *answered = true;
            LastGdprWindowAccepted = accepted;
            // Another window may have been opened meanwhile. Only the registered one may clear the
            // fields, or `CloseGdprWindow` would lose track of the newer window.
            if (_activeWindow == window) {
                _activeWindow = {};
                _activeFromSettings = false;
            }
            // From the settings, the answer reaches only `LastGdprWindowAccepted`. At start-up an
            // acceptance is stored, while a refusal leaves the stored value as it was.
            if (!fromSettings) {
                if (accepted) {
                    _context->SetGdprConsent(true);
                    Log("GDPR consent received!");
                } else {
                    Log("GDPR window closed without acceptance (destroyed); consent not recorded.");
                }
            }
            if (root) root->Destroy();
        },
        std::move(texts));
    if (!fromSettings) Log("GDPR window is shown! Wait for confirmation");
    // The task ends only after the callback has run, so whoever awaits it can read
    // `LastGdprWindowAccepted` at once.
    co_await WaitUntil([answered] { return *answered; });
}

bool UserConsentManager::CloseGdprWindow() {
    if (!_activeWindow) {
        Log("GDPR window controller not initialized!");
        return false;
    }
    // The start-up window is left open, since `ShowGdprWindow` is waiting for the player's answer
    // to it.
    if (!_activeFromSettings) {
        Log("Active GDPR window was not opened from settings!");
        return false;
    }
    _activeWindow->Close();
    return true;
}

// The context, the form SDK and the device's state are reset together so that they do not
// disagree. Without an SDK the rest is still done.
void UserConsentManager::RemoveConsent() {
    _context->SetGdprConsent(false);
    _context->ResetCmpAnswered();
    if (IConsentFormSdk* sdk = ConsentFormSdk::Current()) sdk->Reset();
    ApplyEngineConsent(false);
}

void UserConsentManager::ApplyEngineConsent(bool hasUserConsent) {
    // A failure is logged and not passed on, so that `Flow` still reaches its callback.
    try {
        const auto intent = hasUserConsent ? EndUserConsent::Intent::Granted : EndUserConsent::Intent::Denied;
        EndUserConsent::Set(intent, intent);
        Log(fmt::format("Device consent applied: ads and analytics {}.", EndUserConsent::NameOf(intent)));
    } catch (const std::exception& error) {
        LogError(fmt::format("The device's consent state could not be set: {}", error.what()));
    }
}

}  // namespace UCM
