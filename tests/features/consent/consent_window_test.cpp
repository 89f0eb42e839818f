/*
 * Checks the texts, language choice and layout blocks of the consent window. The first tests need
 * no engine and work on plain text objects, most of them built by `TextsOf`; the later ones
 * assemble small scene objects on the `ConsentTest` fixture and look at which parts are active or
 * visible. Time in the window test moves only through `Step`, one frame at a time.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "consent_test_fixture.h"
#include "engine/ui/label.h"
#include "features/consent/header_block_controller.h"
#include "features/consent/hindi_block_controller.h"
#include "features/consent/user_consent_localization.h"

using UCM::UserConsentLocalization;

namespace {

// Each header contains its language code, so a test can tell from the text which entry was chosen.
UserConsentLocalization TextsOf(std::vector<std::string> codes) {
    UserConsentLocalization texts;
    for (const std::string& code : codes)
        texts.localizations.push_back({.languageIso = code, .GDPRHeader = "header " + code});
    return texts;
}

}  // namespace

TEST(UserConsentLocalization, PicksTheDeviceLanguageByCodeThenByLanguageThenEnglish) {
    // The last number is an index into the list made below. "en_GB" has no entry of its own and
    // uses en-US at 0, yet keeps its own code as the current language; "ja_JP" and the empty
    // locale match nothing and take the code of the English entry.
    const std::vector<std::tuple<const char*, const char*, int>> cases = {
        {"de_DE.UTF-8", "de-de", 1},  {"en_GB.UTF-8", "en-gb", 0}, {"pt_BR", "pt-br", 2},
        {"zh_Hant_TW", "zh-hant", 3}, {"ja_JP.UTF-8", "en-US", 0}, {"", "en-US", 0},
    };
    for (const auto& [locale, selected, index] : cases) {
        // The last argument makes the call overwrite the value left by the previous case.
        setenv("LC_ALL", locale, 1);
        LogCapture log;
        UserConsentLocalization texts = TextsOf({"en-US", "de-DE", "pt-BR", "zh-Hant"});
        texts.OnEnable();
        EXPECT_EQ(texts.currentLanguage, selected) << locale;
        EXPECT_EQ(texts.currentLanguageIndex, index) << locale;
        EXPECT_EQ(texts.GetGDPRHeaderLocalized(false), texts.localizations[std::size_t(index)].GDPRHeader);
    }
    // The environment belongs to the whole process, so later tests would otherwise run under the
    // last locale.
    unsetenv("LC_ALL");
}

TEST(UserConsentLocalization, SetLanguageFallsBackToTheLanguageAndRefusesTheUnknown) {
    UserConsentLocalization texts = TextsOf({"en-US", "de-DE"});
    // There is no entry for Austria, so the language part "de" finds de-DE, whose own code becomes
    // current. Upper case in the request does not matter.
    texts.SetLanguage("DE-AT");
    EXPECT_EQ(texts.currentLanguage, "de-DE");
    // Unlike the device language, a language asked for by name has no English fallback.
    EXPECT_THROW(texts.SetLanguage("fi-FI"), ArgumentException);
}

TEST(UserConsentLocalization, LongButtonTextsBreakAtTheirLastBlankAndTheWindowJoinsThemAgain) {
    // 18 characters are broken at the last blank and 17 are not. Outer blanks are removed, and a
    // long single word stays whole because it has no blank to break at.
    for (auto [text, shown] : {std::pair{"Read the terms now", "Read the terms\nnow"},  // 18 characters
                               {"Read the terms no", "Read the terms no"},
                               {" Privacy policy  ", "Privacy policy"},
                               {"Nutzungsbedingungen", "Nutzungsbedingungen"}}) {
        EXPECT_EQ(UserConsentLocalization::BreakLongButtonText(text), shown) << text;
    }
    // The line break and the blank after it become one blank, and the trailing blank goes.
    EXPECT_EQ(UCM::GDPRWindowController::OneLine("Read the terms\n now "), "Read the terms now");
}

TEST(UserConsentLanguage, DescriptionsNameTheCompany) {
    UCM::UserConsentLanguage english{.languageIso = "en-US", .GDPRDescription = " Play <companyname>'s game. "};
    // The placeholder is replaced and the outer blanks are trimmed.
    EXPECT_EQ(english.Description("Corvane Games", false), "Play Corvane Games's game.");
    // For this language the text does not come from `GDPRDescription`; the name is put into a text
    // of its own, whose three line breaks make four lines.
    UCM::UserConsentLanguage hebrew{.languageIso = "iw-IL", .GDPRDescription = "not used"};
    const std::string text = hebrew.Description("Fareloop Studio", false);
    EXPECT_NE(text.find("Fareloop Studio"), std::string::npos);
    EXPECT_EQ(std::ranges::count(text, '\n'), 3) << "four lines";
    EXPECT_TRUE(hebrew.GoesOverflow());
}

TEST_F(ConsentTest, TheWindowShowsOnItsFifthFrameAndClosesOnce) {
    SceneObject& root = Scenes::NewObject("Window");
    auto& fade = root.Add<CanvasGroup>();
    auto& window = root.Add<UCM::GDPRWindowController>();
    window.canvasGroup = fade;
    std::vector<bool> closes;
    window.Initialize([&](bool accepted) { closes.push_back(accepted); }, {});
    // Counting the frame it was given its texts in, it shows on the fifth.
    EXPECT_EQ(fade.alpha, 0);
    for (int frame = 2; frame <= 4; frame++) {
        Step();
        EXPECT_EQ(fade.alpha, 0) << "frame " << frame;
    }
    Step();
    EXPECT_EQ(fade.alpha, 1);

    // Accepting, closing and destroying could each report an end. Only the first does, so the
    // callback runs once, with `true`.
    window.Accept();
    window.Close();
    root.Destroy();
    Step();
    EXPECT_THAT(closes, testing::ElementsAre(true));
}

TEST_F(ConsentTest, TheHeaderShowsTheLogoBigAloneSmallUnderAPictureAndNothingWithoutOne) {
    SceneObject& root = Scenes::NewObject("Header");
    auto& header = root.Add<UCM::HeaderBlockController>();
    header.headerContainer = root.AddChild("Container");
    header.bigCompanyLogo = root.AddChild("Big");
    header.smallCompanyLogo = root.AddChild("Small");
    header.smallLogoExtraSpace = root.AddChild("Space");
    header.smallLogoTopImage = root.AddChild("Top");
    // Writes one digit per part, in the order container, big logo, small logo, extra space, top
    // picture. "10111" thus means all but the big logo.
    auto shown = [&] {
        std::string result;
        for (const Ref<SceneObject>& part : {header.headerContainer, header.bigCompanyLogo, header.smallCompanyLogo,
                                             header.smallLogoExtraSpace, header.smallLogoTopImage})
            result += part->ActiveSelf() ? '1' : '0';
        return result;
    };
    for (auto [logo, top, parts] : {std::tuple{"logo", "", "11000"}, {"logo", "top", "10111"}, {"", "top", "00000"}}) {
        header.Setup(logo, top);
        EXPECT_EQ(shown(), parts) << logo << " " << top;
    }
}

TEST_F(ConsentTest, TheHindiBlockGivesALongCompanyNameALineOfItsOwn) {
    SceneObject& root = Scenes::NewObject("Hindi");
    auto& block = root.Add<UCM::HindiBlockController>();
    block.shortCompanyNameBlock = root.AddChild("Short");
    block.longCompanyNameBlock = root.AddChild("Long");
    block.shortCompanyNameTextView = block.shortCompanyNameBlock->Add<Label>();
    block.longCompanyNameTextView = block.longCompanyNameBlock->Add<Label>();
    // The limit lies between these names: 11 characters still fit the short block, 12 go to the
    // long one.
    for (auto [name, isLong] : {std::pair{"Corvane Gam", false}, {"Corvane Game", true}}) {
        block.SetCompanyName(name);
        EXPECT_EQ(block.longCompanyNameBlock->ActiveSelf(), isLong) << name;
        EXPECT_EQ(block.shortCompanyNameBlock->ActiveSelf(), !isLong) << name;
        // Only the label in the visible block is checked, since that is the one that must carry
        // the name.
        EXPECT_EQ((isLong ? block.longCompanyNameTextView : block.shortCompanyNameTextView)->Text(), name);
    }
}
