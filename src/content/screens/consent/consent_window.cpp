#include "content/screens/consent/consent_window.h"

#include "common/text/devanagari_encoder.h"
#include "content/screens/ui/screen_parts.h"
#include "engine/assets/addressables.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/font_fallback.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/consent/gdpr_window_controller.h"
#include "features/consent/header_block_controller.h"
#include "features/consent/hindi_block_controller.h"
#include "features/consent/hindi_glyph.h"

namespace ScreensConsent {

using namespace ScreensUi;

namespace {

/// Above the settings and every popup: at start-up nothing may cover it.
constexpr int SortOrder = 90;
constexpr Vec2 Top{0.5f, 1};
constexpr Vec2 Middle{0.5f, 0.5f};
constexpr Vec2 PanelSize{900, 1140};

/// The header's company logo, big alone or small under the top picture; hidden while the settings name no logo.
UCM::HeaderBlockController& Header(SceneObject& panel) {
    SceneObject& container = Element(panel, "HeaderContainer", Top, {PanelSize.x, 220}, {0, -110});
    auto& block = panel.Add<UCM::HeaderBlockController>();
    block.headerContainer = container;

    UiImage& big = RoundedPanel(container, "BigCompanyLogo", Middle, {520, 180}, {0, 0}, Colours::Header);
    block.bigCompanyLogo = big.Owner();
    block.bigLogo = big;

    UiImage& top =
        RoundedPanel(container, "SmallLogoTopImage", Middle, {PanelSize.x - 80, 120}, {0, 40}, Colours::Track);
    block.smallLogoTopImage = top.Owner();
    block.topImage = top;
    UiImage& small = RoundedPanel(container, "SmallCompanyLogo", Middle, {240, 80}, {0, -60}, Colours::Header);
    block.smallCompanyLogo = small.Owner();
    block.smallLogo = small;
    block.smallLogoExtraSpace = Element(container, "SmallLogoExtraSpace", Middle, {PanelSize.x, 20}, {0, -100});
    container.SetActive(false);
    return block;
}

/// The Thai labels are set in the Thai face, whose lines leave room for the marks above and below the letters; the
/// game's type and the emoji stand behind it for what it lacks.
UCM::GDPRWindowController::Fonts ThaiFonts() {
    UCM::GDPRWindowController::Fonts fonts = TextSettings::DefaultFonts();
    if (std::shared_ptr<Font> thai = FontFallback::For(U'\u0E01')) fonts.insert(fonts.begin(), thai);
    return fonts;
}

/// The Hindi labels arrive in the codes of the legacy Devanagari layout that their conversion writes: this font draws
/// each code with the glyphs of the distribution's Devanagari font, so that no font of that layout has to ship.
UCM::GDPRWindowController::Fonts HindiFonts() {
    static const UCM::GDPRWindowController::Fonts fonts = [] {
        std::shared_ptr<Font> devanagari = FontFallback::For(U'\u0915');
        if (!devanagari) return TextSettings::DefaultFonts();
        return UCM::GDPRWindowController::Fonts{
            Font::Remapped(devanagari->File(), Velmora::Text::DevanagariEncoder::LegacyCodes())};
    }();
    return fonts;
}

/// The description around the company's name.
constexpr const char* HindiBefore = "इस ऐप का उपयोग करके आप";
constexpr const char* HindiAfter = "की उपयोग की शर्तें स्वीकार करते हैं और पुष्टि करते हैं कि आपने इसकी गोपनीयता नीति पढ़ ली है।";

/// A Hindi line of the description, written here in Unicode and converted for the Hindi font when it shows.
Label& HindiLine(SceneObject& parent, std::string name, std::string text, Vec2 size, Vec2 position) {
    Label& label = Text(parent, std::move(name), std::move(text), Top, size, position, 50);
    label.settings.fonts = HindiFonts();
    label.settings.bestFit = true;
    label.settings.minSize = 30;
    label.settings.maxSize = 50;
    label.Owner().Add<UCM::HindiGlyph>().hindiText = label;
    return label;
}

/// The Hindi description, which names the company on a line of its own between two lines of text: one line for a
/// short name, two for a long one, with the text after it moved down to match.
UCM::HindiBlockController& HindiBlock(SceneObject& panel) {
    SceneObject& block = Element(panel, "HindiBlock", Top, {780, 440}, {0, -450});
    auto& control = block.Add<UCM::HindiBlockController>();
    HindiLine(block, "HindiTextBefore", HindiBefore, {780, 90}, {0, -45});
    for (auto [name, nameHeight, isLong] :
         {std::tuple{"ShortCompanyNameBlock", 90.f, false}, std::tuple{"LongCompanyNameBlock", 160.f, true}}) {
        SceneObject& part = Element(block, name, Top, {780, 440 - 90}, {0, -90 - (440 - 90) / 2.f});
        Label& company = Text(part, isLong ? "LongCompanyName" : "ShortCompanyName", "", Top, {780, nameHeight},
                              {0, -nameHeight / 2}, 52);
        HindiLine(part, "HindiTextAfter", HindiAfter, {780, 350 - nameHeight},
                  {0, -nameHeight - (350 - nameHeight) / 2});
        if (isLong) {
            control.longCompanyNameBlock = part;
            control.longCompanyNameTextView = company;
        } else {
            control.shortCompanyNameBlock = part;
            control.shortCompanyNameTextView = company;
        }
    }
    block.SetActive(false);
    return control;
}

}  // namespace

void BuildConsentWindow(SceneObject& root) {
    SceneObject& layer = ScreenLayer(root, "GDPRWindow", SortOrder);
    auto& fade = layer.Add<CanvasGroup>();
    Dimmer(layer);

    SceneObject& panel = RoundedPanel(layer, "Panel", Middle, PanelSize, {0, 0}, Colours::Panel).Owner();
    auto& window = layer.Add<UCM::GDPRWindowController>();
    window.canvasGroup = fade;
    window.headerBlockController = Header(panel);
    window.headerBlockController->paint = [](UiImage& image, const std::string&) {
        // The settings name pictures this game does not carry yet: the badge keeps its own colour.
        image.color = Colours::Header;
    };

    UiImage& headerStrip = RoundedPanel(panel, "Header", Top, {PanelSize.x, 180}, {0, -90}, Colours::Go);
    headerStrip.shadowColor = Colors::Clear;
    window.header = OutlinedText(headerStrip.Owner(), "Title", "", Middle, {800, 140}, {0, 0}, 76);
    window.header->settings.bestFit = true;

    Label& description = Text(panel, "Description", "", Top, {780, 440}, {0, -450}, 50);
    description.settings.bestFit = true;
    description.settings.minSize = 30;
    description.settings.lineSpacing = 1.15f;
    window.description = description;
    window.hindiBlockController = HindiBlock(panel);

    Button& terms =
        ThickButton(panel, "GDPRTermsButton", "", Top, {390, 150}, {-205, -780}, widgets::ButtonKind::Neutral);
    Button& privacy =
        ThickButton(panel, "GDPRPrivacyButton", "", Top, {390, 150}, {205, -780}, widgets::ButtonKind::Neutral);
    Button& accept = ThickButton(panel, "GDPRAcceptButton", "", Top, {660, 180}, {0, -1000}, widgets::ButtonKind::Go);
    window.termsButton = terms;
    window.privacyButton = privacy;
    window.acceptButton = accept;
    window.termsLabel = ButtonLabel(terms);
    window.privacyLabel = ButtonLabel(privacy);
    window.acceptLabel = ButtonLabel(accept);
    // The links are one line each: a long word shrinks rather than breaks.
    for (Label* label : {&*window.termsLabel, &*window.privacyLabel, &*window.acceptLabel}) {
        label->settings.wrap = false;
        label->settings.bestFit = true;
        label->settings.minSize = 24;
    }

    // The game's type, with the distribution's script fonts behind it for Arabic and Hebrew; Thai and Hindi are set in
    // fonts of their own.
    window.defaultFont = TextSettings::DefaultFonts();
    window.thaiFont = ThaiFonts();
    window.hindiFontChankaya = HindiFonts();
}

void RegisterConsentWindowTemplate() {
    Addressables::Current().RegisterTemplate(WindowAddress, Template("GDPRWindow", BuildConsentWindow));
}

}  // namespace ScreensConsent
