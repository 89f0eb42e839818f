/*
 * Builds the consent window once for each of several languages and measures the text it really
 * lays out, looking for missing glyphs and for text too large for its box. The fixture reads the
 * shipped localization asset into one shared object, and a helper switches that object's language
 * and gathers the window's texts from it. The test then initializes the window, lets it settle for
 * some frames, runs the layout and inspects its labels.
 */
#include "content/screens/consent/consent_window.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/json/json_serializer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "features/consent/gdpr_window_controller.h"
#include "features/consent/register_consent_types.h"
#include "features/consent/user_consent_localization.h"
#include "support/engine_test.h"

namespace {

class ConsentWindowTest : public EngineTest {
protected:
    void SetUp() override {
        Consent::RegisterTypes();
        // The assets are found beside the running executable, so the working directory does not
        // matter.
        Resources::Current().SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
        std::shared_ptr<const Asset> asset = Resources::Current().TryLoad("UserConsentLocalization");
        ASSERT_TRUE(asset);
        JsonSerializer().FromJson(asset->Root(), texts);
    }

    /// A language's shipped texts, converted as the consent manager converts them for its window.
    UCM::GDPRWindowController::Texts TextsOf(const std::string& language) {
        // The language must be set before the getters below, which take no language of their own,
        // and it stays set until the next call.
        texts.SetLanguage(language);
        return {.header = texts.GetGDPRHeaderLocalized(false),
                .mainText = texts.GetGDPRDescriptionLocalized("Corvane Games", false),
                .termsButton = texts.GetGDPRTermsButtonTextLocalized(false),
                .privacyButton = texts.GetGDPRPrivacyButtonTextLocalized(false),
                .accept = texts.GetAcceptText(false),
                .isHindi = texts.GetIsHindi(),
                .goesOverflow = texts.IsOverflowRequired(),
                .isThai = texts.GetIsThai(),
                .isArabic = texts.GetIsArabic(),
                .companyName = "Corvane Games"};
    }

    UCM::UserConsentLocalization texts;
};

}  // namespace

TEST_F(ConsentWindowTest, EveryShippedScriptIsDrawnWholeAndInsideItsBoxes) {
    for (const char* language : {"en-US", "de-DE", "ar", "iw-IL", "hi", "th"}) {
        SceneObject& root = Instantiate(Template("GDPRWindow", ScreensConsent::BuildConsentWindow));
        Ref<UCM::GDPRWindowController> window = root.GetInChildren<UCM::GDPRWindowController>();
        ASSERT_TRUE(window);
        window->Initialize([](bool) {}, TextsOf(language));
        // The controller is given its settling frames and two more before anything is measured;
        // text measured sooner might not have its final size.
        Step(UCM::GDPRWindowController::SettleFrames + 2);
        UiSystem::Current().Layout();

        int shown = 0;
        for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
            // Empty labels have no glyphs and would fail the check below, so they are neither
            // checked nor counted.
            if (label->PlainText().empty()) continue;
            shown++;
            // Laid out at the size of the label's own rectangle, so overflow is judged against the
            // box the player sees.
            const TextLayout& layout = label->LayoutFor(label->Owner().Get<RectTransform>()->Rect().Size());
            EXPECT_FALSE(layout.glyphs.empty()) << language << " " << label->Owner().Name();
            // Glyph 0 is what a font gives for a character it lacks.
            for (const PlacedGlyph& glyph : layout.glyphs)
                EXPECT_NE(glyph.glyph, 0u) << language << " " << label->Owner().Name() << ": " << label->Text();
            EXPECT_FALSE(layout.overflows) << language << " " << label->Owner().Name() << ": " << label->Text();
        }
        // The header, the description (or the Hindi lines around the company's name) and the three buttons.
        EXPECT_GE(shown, 5) << language;
        root.Destroy();
        Step();
    }
}
