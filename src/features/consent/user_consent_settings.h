#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/reflect/describe.h"
#include "features/consent/base_step.h"

namespace UCM {

namespace Steps {
class InitStep;
class PrewarmedAttStep;
class SettingsCmpStep;
}  // namespace Steps

/// The consent flow's settings, the asset "UserConsentSettings": the links and company shown in the consent window,
/// the version of the terms the player accepts, the window's template, the steps, and the countries that need the
/// consent form.
class UserConsentSettings final : public Object {
public:
    static constexpr const char* AssetPath = "UserConsentSettings";

    UserConsentSettings();
    ~UserConsentSettings() override;

    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    /// The name of the company's logo picture; empty for none.
    std::string companyLogo;
    /// A change of this version asks every player again.
    std::string termsPrivacyVersion = "1.0";
    /// The name of the header's top picture; empty for none.
    std::string topImage;
    /// The address under which the window's template is registered.
    std::string popupTemplate;
    std::unique_ptr<Steps::InitStep> initStep;
    std::unique_ptr<Steps::PrewarmedAttStep> prewarmedAttUcmStep;
    std::unique_ptr<Steps::SettingsCmpStep> settingsCmpStep;
    /// In a valid asset: the consent-window step, the consent-form step, the tracking step.
    std::vector<std::unique_ptr<BaseStep>> steps;
    /// Two-letter codes, lower case, compared exactly; the built-in lists until the asset or a download gives others.
    std::vector<std::string> cmpCountries;
    std::vector<std::string> gdprCountries;

    const std::string& TermsPrivacyVersion() const { return termsPrivacyVersion; }
    void SetTermsPrivacyVersion(std::string version) { termsPrivacyVersion = std::move(version); }
    Steps::InitStep& InitUcmStep() const;
    Steps::PrewarmedAttStep& PrewarmedAttUcmStep() const;
    Steps::SettingsCmpStep& SettingsCmpUcmStep() const;

    /// Refreshes `cmpCountries` from the download or its cache; the list stays as it is when neither is there.
    Task<> UpdateCountries();
    bool IsCmpRequiredForCountry(const std::string& code) const;
    bool IsCountryInGdprRegion(const std::string& code) const;

    /// Throws an `InvalidOperationException` naming the first rule of the step order that `steps` breaks.
    void CheckSteps() const;
};
BOOST_DESCRIBE_STRUCT(UserConsentSettings, (Object),
                      (termsLink, privacyLink, companyName, companyLogo, termsPrivacyVersion, topImage, popupTemplate,
                       initStep, prewarmedAttUcmStep, settingsCmpStep, steps, cmpCountries, gdprCountries))

}  // namespace UCM
