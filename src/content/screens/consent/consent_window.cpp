#include "content/screens/consent/consent_window.h"

#include "content/screens/ui/screen_parts.h"
#include "engine/assets/addressables.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "features/consent/gdpr_window_controller.h"
#include "features/consent/header_block_controller.h"
#include "features/consent/hindi_block_controller.h"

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

/// The Hindi description's block that names the company: beside the text when the name is short, on a line of its
/// own when long.
UCM::HindiBlockController& HindiBlock(SceneObject& panel) {
    SceneObject& block = Element(panel, "HindiBlock", Top, {780, 500}, {0, -440});
    auto& control = block.Add<UCM::HindiBlockController>();
    SceneObject& shortBlock = Element(block, "ShortCompanyNameBlock", Top, {780, 100}, {0, -50});
    control.shortCompanyNameBlock = shortBlock;
    control.shortCompanyNameTextView = Text(shortBlock, "ShortCompanyName", "", Middle, {780, 100}, {0, 0}, 52);
    SceneObject& longBlock = Element(block, "LongCompanyNameBlock", Top, {780, 160}, {0, -80});
    control.longCompanyNameBlock = longBlock;
    control.longCompanyNameTextView = Text(longBlock, "LongCompanyName", "", Middle, {780, 160}, {0, 0}, 52);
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

    // The game's type is the only one it has: every script of the texts is drawn with it.
    window.defaultFont = TextSettings::DefaultFonts();
}

void RegisterConsentWindowTemplate() {
    Addressables::Current().RegisterTemplate(WindowAddress, Template("GDPRWindow", BuildConsentWindow));
}

}  // namespace ScreensConsent
