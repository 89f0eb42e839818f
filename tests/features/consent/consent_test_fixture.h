#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/resources.h"
#include "engine/async/main_thread.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "features/consent/consent_peers.h"
#include "features/consent/gdpr_window_controller.h"
#include "features/consent/register_consent_types.h"
#include "features/consent/user_consent_context.h"
#include "features/consent/user_consent_manager.h"
#include "platform/consent/consent_form_sdk.h"
#include "platform/consent/end_user_consent.h"
#include "support/engine_test.h"
#include "support/test_device.h"

/// A consent-form SDK that answers as the test says: in the next frame, or never, with the statuses it is given.
class ScriptedConsentFormSdk final : public IConsentFormSdk {
public:
    ConsentStatus statusAfterUpdate = ConsentStatus::Required;
    ConsentStatus statusAfterShow = ConsentStatus::Obtained;
    PrivacyOptionsStatus privacyOptions = PrivacyOptionsStatus::Required;
    Error updateError, loadError, showError;
    /// A form that never loads.
    bool loadNever = false;
    std::vector<std::string> calls;

    void RequestConsentInfoUpdate(Done done) override {
        calls.push_back("update");
        Later([this, done] {
            if (!updateError) _status = statusAfterUpdate;
            done(updateError);
        });
    }
    ConsentStatus GetConsentStatus() const override { return _status; }
    PrivacyOptionsStatus GetPrivacyOptionsRequirementStatus() const override { return privacyOptions; }
    void LoadConsentForm(FormLoaded loaded) override {
        calls.push_back("load");
        if (loadNever) {
            _lateLoad = std::move(loaded);
            return;
        }
        Later([this, loaded] { loaded(loadError ? nullptr : std::make_shared<ScriptedForm>(*this), loadError); });
    }
    void ShowPrivacyOptionsForm(Done done) override {
        calls.push_back("showPrivacyOptions");
        Later([this, done] { done(showError); });
    }
    void Reset() override {
        calls.push_back("reset");
        _status = ConsentStatus::Unknown;
    }
    std::string PurposeConsents() const override { return {}; }

    /// Answers the load that never came, as an SDK does long after it was given up on.
    void AnswerLateLoad() {
        if (_lateLoad) _lateLoad(std::make_shared<ScriptedForm>(*this), std::nullopt);
    }

private:
    class ScriptedForm final : public Form {
    public:
        explicit ScriptedForm(ScriptedConsentFormSdk& sdk) : _sdk(sdk) {}
        void Show(Done done) override {
            _sdk.calls.push_back("show");
            ScriptedConsentFormSdk& sdk = _sdk;
            sdk.Later([&sdk, done] {
                if (!sdk.showError) sdk._status = sdk.statusAfterShow;
                done(sdk.showError);
            });
        }

    private:
        ScriptedConsentFormSdk& _sdk;
    };

    void Later(std::function<void()> action) { MainThread::Post(std::move(action)); }

    ConsentStatus _status = ConsentStatus::Unknown;
    FormLoaded _lateLoad;
};

/// A running engine on a device of its own, with the shipped consent settings and texts, a window template of a bare
/// window that the test answers itself, a scripted consent-form SDK and neighbours that note what they are told.
class ConsentTest : public EngineTest {
protected:
    void SetUp() override {
        Consent::RegisterTypes();
        Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
        Addressables::Current().RegisterTemplate("GDPRWindow", Template("GDPRWindow", [](SceneObject& root) {
                                                     auto& window = root.Add<UCM::GDPRWindowController>();
                                                     window.canvasGroup = root.Add<CanvasGroup>();
                                                 }));
        auto scripted = std::make_unique<ScriptedConsentFormSdk>();
        sdk = scripted.get();
        ConsentFormSdk::Install(std::move(scripted));
        auto& peers = UCM::ConsentPeers::Current();
        peers = {};
        peers.regionCode = [this] { return TaskFromResult(region); };
        peers.setConsentSignals = [this](bool a, bool s, bool u, bool p) {
            signals.push_back(fmt::format("{}{}{}{}", int(a), int(s), int(u), int(p)));
        };
        peers.applyConsentFromForm = [this] { signals.push_back("form"); };
    }

    void TearDown() override {
        ConsentFormSdk::Install(nullptr);
        UCM::UserConsentManager::ResetForTests();
        EngineTest::TearDown();
    }

    UCM::UserConsentManager& Manager() { return UCM::UserConsentManager::Instance(); }

    /// Starts the flow and runs frames until it has finished or a window waits for an answer.
    void StartFlow(bool adFree = false) {
        Manager().StartFlow([this] { finished++; }, adFree);
        StepUntil([this] { return finished > 0 || Manager().ActiveWindow(); }, 60);
    }

    Ref<UCM::GDPRWindowController> Window() { return Manager().ActiveWindow(); }

    TestDevice device{Online()};
    ScriptedConsentFormSdk* sdk = nullptr;
    std::string region;
    std::vector<std::string> signals;
    int finished = 0;

private:
    static PlatformSettings Online() {
        PlatformSettings settings;
        settings.online = true;
        return settings;
    }
};
