/*
 * Plays the consent form without a screen: a configured reply stands for the player's choice, and
 * the result goes to the preferences and a JSON file. The SDK, its forms and the posted callbacks
 * all work on one shared `State`, which only the SDK owns for long; the others hold it weakly and
 * end silently, without calling back, once it is gone. The usual path is an info update, a status
 * query, loading a form and showing it. The statuses stay Unknown until an update has succeeded,
 * even when a stored answer was read at the start.
 */
#include "platform/consent/consent_form_sdk.h"

#include "engine/async/main_thread.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/file_system.h"
#include "engine/device/outbox.h"
#include "engine/device/platform_settings.h"
#include "engine/device/preferences.h"
#include "engine/json/json_value.h"

namespace {

std::unique_ptr<IConsentFormSdk>& Installed() {
    static std::unique_ptr<IConsentFormSdk> sdk;
    return sdk;
}

}  // namespace

const char* NameOf(IConsentFormSdk::ConsentStatus status) {
    switch (status) {
        case IConsentFormSdk::ConsentStatus::NotRequired: return "NotRequired";
        case IConsentFormSdk::ConsentStatus::Required: return "Required";
        case IConsentFormSdk::ConsentStatus::Obtained: return "Obtained";
        default: return "Unknown";
    }
}

IConsentFormSdk* ConsentFormSdk::Current() {
    return Installed().get();
}

void ConsentFormSdk::Install(std::unique_ptr<IConsentFormSdk> sdk) {
    Installed() = std::move(sdk);
}

// `answer` is how the form will be answered, `answered` whether it has been. `updated` is never
// written to the file, so each run has to request the update anew.
struct LocalConsentFormSdk::State {
    std::filesystem::path file;
    /// How the player answers: "accept", "decline" or "fail".
    std::string answer = "accept";
    bool updated = false;
    bool answered = false;
    std::string purposeConsents;

    void Note(const std::string& call, JsonValue details = JsonValue::object()) const {
        JsonValue line = {{"call", call}};
        for (auto& [name, value] : details.items()) line[name] = value;
        Device::Outbox().Record(Service, line);
    }

    void Read() {
        const std::optional<std::string> text = Device::Files().TryRead(file);
        // No file is the normal first run: the reply stays "accept" and nothing counts as
        // answered.
        if (!text) return;
        try {
            const JsonValue json = JsonValue::parse(*text);
            // Valid JSON can still be a list or a number; throwing here sends that to the same log
            // line as a parse error.
            if (!json.is_object()) throw std::runtime_error("not an object");
            if (auto it = json.find("answer"); it != json.end()) {
                const std::string value = it->get<std::string>();
                if (value == "accept" || value == "decline" || value == "fail")
                    answer = value;
                else
                    Log::Error("'{}': 'answer' is '{}', not accept, decline or fail.", file.string(), value);
            }
            if (auto it = json.find("purposeConsents"); it != json.end() && it->is_string()) {
                purposeConsents = it->get<std::string>();
                // Empty text counts as no answer, which is the state `Reset` leaves.
                answered = !purposeConsents.empty();
            }
        } catch (const std::exception& error) {
            Log::Error("'{}' cannot be read, so the consent form starts unanswered: {}", file.string(), error.what());
        }
    }

    // Brings the preferences and the file in line with the state. After a reset the preference is
    // deleted rather than left behind, so that its readers do not find the old answer.
    void Write() {
        // Where the consent framework leaves the answer for whoever reads it on the device, the analytics among them.
        if (answered)
            Device::Preferences().SetString(PurposeConsentsKey, purposeConsents);
        else
            Device::Preferences().DeleteKey(PurposeConsentsKey);
        Device::Preferences().Save();
        // The reply is written back along with the result, or the next run would lose a configured
        // "decline". An accepted form leaves "answer" as "accept" and "purposeConsents" as
        // "1111111111".
        JsonValue json = {{"answer", answer}};
        if (answered) json["purposeConsents"] = purposeConsents;
        // A failed write is logged and goes no further: the preferences are already saved, and
        // this run goes on with the answer in memory.
        try {
            Device::Files().WriteAtomically(file, json.dump(2) + "\n");
        } catch (...) {
            Log::Exception();
        }
    }

    /// What the player's answer to a form leaves stored.
    void TakeAnswer() {
        // One character for each of the 10 purposes: "accept" gives ten '1's, "decline" ten '0's.
        // A refusal is an answer too, so `answered` is set either way. With "fail" no form is
        // loaded, and the privacy options return before they get here.
        purposeConsents = std::string(PurposeCount, answer == "accept" ? '1' : '0');
        answered = true;
        Write();
    }
};

// Holding the state weakly lets a caller keep a form longer than the SDK; `Show` then does
// nothing.
class LocalConsentFormSdk::LocalForm final : public IConsentFormSdk::Form {
public:
    explicit LocalForm(std::weak_ptr<State> state) : _state(std::move(state)) {}

    void Show(Done done) override {
        auto state = _state.lock();
        if (!state) return;
        state->Note("showConsentForm");
        MainThread::Post([weak = _state, done = std::move(done)] {
            auto state = weak.lock();
            if (!state) return;
            // Stored before `done` runs, so that the callback can read the new purpose consents.
            state->TakeAnswer();
            if (done) done(std::nullopt);
        });
    }

private:
    std::weak_ptr<State> _state;
};

LocalConsentFormSdk::LocalConsentFormSdk() : _state(std::make_shared<State>()) {
    // The application must be set up in `Device` by now, and the path has to be known before
    // `Read` uses it.
    _state->file = Device::Application().DataFolder() / FileName;
    _state->Read();
}

// Releases the lasting hold on the state, which makes the answers still waiting lapse.
LocalConsentFormSdk::~LocalConsentFormSdk() = default;

void LocalConsentFormSdk::RequestConsentInfoUpdate(Done done) {
    _state->Note("requestConsentInfoUpdate");
    MainThread::Post([weak = std::weak_ptr(_state), done = std::move(done)] {
        auto state = weak.lock();
        // The connection is looked at when the answer runs, not when the update was requested.
        // Offline, `updated` keeps its value, so an earlier success in this run still counts.
        if (!state) return;
        // The SDK asks its own servers where the player is: it needs the network.
        if (!Device::Settings().online) {
            if (done) done("No internet connection.");
            return;
        }
        state->updated = true;
        if (done) done(std::nullopt);
    });
}

// A player with a stored answer reads Unknown first and Obtained after the update; one without
// goes from Unknown to Required. NotRequired is never given here.
IConsentFormSdk::ConsentStatus LocalConsentFormSdk::GetConsentStatus() const {
    if (!_state->updated) return ConsentStatus::Unknown;
    return _state->answered ? ConsentStatus::Obtained : ConsentStatus::Required;
}

IConsentFormSdk::PrivacyOptionsStatus LocalConsentFormSdk::GetPrivacyOptionsRequirementStatus() const {
    // Whoever has been asked may change the answer later.
    if (!_state->updated) return PrivacyOptionsStatus::Unknown;
    return _state->answered ? PrivacyOptionsStatus::Required : PrivacyOptionsStatus::NotRequired;
}

void LocalConsentFormSdk::LoadConsentForm(FormLoaded loaded) {
    _state->Note("loadConsentForm");
    MainThread::Post([weak = std::weak_ptr(_state), loaded = std::move(loaded)] {
        auto state = weak.lock();
        if (!state || !loaded) return;
        // A failure comes as a null form with a message, so `loaded` must check before it calls
        // `Show`.
        if (state->answer == "fail")
            loaded(nullptr, "The consent form could not be loaded.");
        else
            loaded(std::make_shared<LocalForm>(weak), std::nullopt);
    });
}

void LocalConsentFormSdk::ShowPrivacyOptionsForm(Done done) {
    _state->Note("showPrivacyOptionsForm");
    MainThread::Post([weak = std::weak_ptr(_state), done = std::move(done)] {
        auto state = weak.lock();
        if (!state) return;
        // Returns before `TakeAnswer`, so a failed form leaves the earlier answer as it was.
        if (state->answer == "fail") {
            if (done) done("The privacy options form could not be shown.");
            return;
        }
        state->TakeAnswer();
        if (done) done(std::nullopt);
    });
}

// Takes effect at once, not in a later frame. The configured reply is kept, so the next form is
// answered the same way, and the statuses are Unknown until another update succeeds. An answer
// posted before the reset still runs afterwards and is stored.
void LocalConsentFormSdk::Reset() {
    _state->Note("reset");
    _state->updated = false;
    _state->answered = false;
    _state->purposeConsents.clear();
    _state->Write();
}

std::string LocalConsentFormSdk::PurposeConsents() const {
    return _state->purposeConsents;
}
