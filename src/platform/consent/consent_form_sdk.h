#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The consent-form SDK as the device offers it: it learns whether this player must answer the consent form, loads
/// and shows that form and the privacy-options form, and keeps the answer (the purpose consents) for the analytics.
/// Its answers come in a later frame and may come from another thread on a phone: callers only note them.
class IConsentFormSdk {
public:
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    enum class PrivacyOptionsStatus { Unknown = 0, NotRequired = 1, Required = 2 };

    /// Empty when it went well, else the SDK's message.
    using Error = std::optional<std::string>;
    using Done = std::function<void(Error error)>;

    /// A loaded consent form, shown once.
    class Form {
    public:
        virtual ~Form() = default;
        virtual void Show(Done done) = 0;
    };
    using FormLoaded = std::function<void(std::shared_ptr<Form> form, Error error)>;

    virtual ~IConsentFormSdk() = default;

    virtual void RequestConsentInfoUpdate(Done done) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsStatus GetPrivacyOptionsRequirementStatus() const = 0;
    virtual void LoadConsentForm(FormLoaded loaded) = 0;
    virtual void ShowPrivacyOptionsForm(Done done) = 0;
    /// Forgets the stored answer.
    virtual void Reset() = 0;
    /// The stored answer as the consent framework writes it, one '0' or '1' a purpose; empty when there is none.
    virtual std::string PurposeConsents() const = 0;
};

const char* NameOf(IConsentFormSdk::ConsentStatus status);

namespace ConsentFormSdk {
/// Null when the device has no such SDK.
IConsentFormSdk* Current();
/// Replaces the SDK; null removes it.
void Install(std::unique_ptr<IConsentFormSdk> sdk);
}  // namespace ConsentFormSdk

/// The SDK's stand-in on this machine. It answers in the next frame, on the main thread, as a form would: the player's
/// answer comes from `answer` in `consent-form.json` of the data folder ("accept", the default, "decline", or "fail"
/// for a form that cannot be loaded), and what was answered is written back there, so that it lasts across runs as
/// the SDK's own store does; the answer is also left in the preferences, as the framework leaves it. Offline, its
/// update fails as the real one does. Every call is noted in the outbox.
class LocalConsentFormSdk final : public IConsentFormSdk {
public:
    static constexpr const char* Service = "consent-form";
    static constexpr const char* FileName = "consent-form.json";
    /// The framework's purposes that the form asks for.
    static constexpr int PurposeCount = 10;
    /// The preference that holds the answer, as the consent framework names it.
    static constexpr const char* PurposeConsentsKey = "IABTCF_PurposeConsents";

    LocalConsentFormSdk();
    ~LocalConsentFormSdk() override;

    void RequestConsentInfoUpdate(Done done) override;
    ConsentStatus GetConsentStatus() const override;
    PrivacyOptionsStatus GetPrivacyOptionsRequirementStatus() const override;
    void LoadConsentForm(FormLoaded loaded) override;
    void ShowPrivacyOptionsForm(Done done) override;
    void Reset() override;
    std::string PurposeConsents() const override;

private:
    struct State;
    class LocalForm;

    // Shared with the answers posted to the next frame, which may come after this stand-in has gone.
    std::shared_ptr<State> _state;
};
