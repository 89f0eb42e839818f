/*
 * Runs the consent window from its texts to the player's answer. Initialize hides the window and
 * starts the SetUp routine, which picks fonts and sizes by language, fills the labels and reveals
 * the window after a few frames. Accepting, closing and destruction all end in Finish, which
 * reports to the close callback once for each Initialize.
 */
#include "features/consent/gdpr_window_controller.h"

#include <sstream>

#include "engine/async/wait.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "features/consent/consent_peers.h"
#include "features/consent/header_block_controller.h"
#include "features/consent/hindi_block_controller.h"
#include "features/consent/user_consent_language.h"
#include "flow/ui/web_view_handler.h"

namespace UCM {

namespace {

constexpr Color TermsOutline = Color::Hex(0x1b51e8, 128.f / 255);
constexpr Color AcceptOutline = Color::Hex(0x38a524);

void OpenLink(const std::string& address) {
    // An empty address makes the button do nothing, which is also the case until SetUp has stored
    // the links.
    if (address.empty()) return;
    if (Ref<Game::UI::Components::WebViewHandler> browser = Game::UI::Components::WebViewHandler::Instance())
        browser->openURL(address);
}

std::string Devanagari(const std::string& text) {
    const auto& encode = ConsentPeers::Current().encodeDevanagari;
    // Without an encoder the text is shown as it came.
    return encode ? encode(text) : text;
}

}  // namespace

void GDPRWindowController::OnCreate() {
    Ref<GDPRWindowController> self = *this;
    if (acceptButton) acceptButton->onClick.Add(*this, [self] { self->Accept(); });
    if (termsButton) termsButton->onClick.Add(*this, [self] { OpenLink(self->_linkTerms); });
    if (privacyButton) privacyButton->onClick.Add(*this, [self] { OpenLink(self->_linkPrivacy); });
}

void GDPRWindowController::OnDestroy() {
    // A window destroyed while still open reports its result here, so whoever waits for the
    // callback is not left hanging.
    Close();
}

void GDPRWindowController::Initialize(CloseCallback onClose, Texts texts) {
    _onClose = std::move(onClose);
    // Both flags are reset so that the same window can be opened again.
    _closed = false;
    _accepted = false;
    if (canvasGroup) canvasGroup->alpha = 0;
    // Stops an earlier set-up that may still be running, which would otherwise write its own texts
    // and reveal the window too soon.
    StopAllRoutines();
    // The texts move into the routine, which needs them to outlast this call.
    StartRoutine(SetUp(std::move(texts)));
}

Routine GDPRWindowController::SetUp(Texts texts) {
    if (headerBlockController) headerBlockController->Setup(texts.companyLogo, texts.topImage);

    const std::vector<Ref<Label>> all = {header, description, termsLabel, privacyLabel, acceptLabel};
    auto useFonts = [](const std::vector<Ref<Label>>& labels, const Fonts& fonts) {
        // With no fonts configured the labels keep the ones they have.
        if (fonts.empty()) return;
        for (const Ref<Label>& label : labels)
            if (label) label->settings.fonts = fonts;
    };
    if (texts.isHindi) {
        // The description is left out here: its object is switched off below and the Hindi block
        // stands in its place.
        useFonts({header, termsLabel, privacyLabel, acceptLabel}, hindiFontChankaya);
        // Encoded in the same branch that sets the Hindi font, so that text and font change
        // together.
        texts.header = Devanagari(texts.header);
        texts.termsButton = Devanagari(texts.termsButton);
        texts.privacyButton = Devanagari(texts.privacyButton);
        texts.accept = Devanagari(texts.accept);
        if (hindiBlockController) {
            hindiBlockController->Owner().SetActive(true);
            hindiBlockController->SetCompanyName(texts.companyName);
        }
        if (description) description->Owner().SetActive(false);
    } else if (texts.isThai) {
        useFonts(all, thaiFont);
        if (header) header->settings.maxSize = 80;
        if (description) description->settings.maxSize = 60;
        if (acceptLabel) acceptLabel->settings.maxSize = 80;
        // The links are set at 80 as well, but a long Thai word shrinks to stay on its button rather than run over
        // the next one.
        for (const Ref<Label>& label : {termsLabel, privacyLabel})
            if (label) {
                label->settings.size = 80;
                label->settings.maxSize = 80;
            }
    } else {
        useFonts(all, defaultFont);
    }

    // Thai and Hindi come through here as well as through their branches above, while Arabic has
    // the default fonts from the last branch.
    if (texts.isHindi || texts.isThai || texts.isArabic) {
        for (const Ref<Label>& label : {termsLabel, privacyLabel})
            if (label) label->outlineColor = TermsOutline;
        if (acceptLabel) acceptLabel->outlineColor = AcceptOutline;
    }
    // A right-to-left text was broken into lines when it was turned: wrapping it again would scramble them.
    if (texts.goesOverflow && description) description->settings.wrap = false;

    if (header) header->SetText(texts.header);
    if (description) description->SetText(texts.mainText);
    // The link labels are joined to one line, whereas the header, description and accept texts
    // keep their line breaks.
    if (termsLabel) termsLabel->SetText(OneLine(texts.termsButton));
    if (privacyLabel) privacyLabel->SetText(OneLine(texts.privacyButton));
    if (acceptLabel) acceptLabel->SetText(texts.accept);
    _linkTerms = texts.linkTerms;
    _linkPrivacy = texts.linkPrivacy;

    if (isoIosText && Device::HasApplication() && Device::Application().IsDebug()) isoIosText->SetActive(false);

    // The window stays at alpha 0 for these frames, so the player does not see the labels being
    // laid out.
    for (int frame = 0; frame < SettleFrames; frame++) co_await NextFrame();
    if (canvasGroup) canvasGroup->alpha = 1;
}

void GDPRWindowController::Accept() {
    // Set before the listeners run: if one of them closes the window, Close still reports
    // acceptance.
    _accepted = true;
    // Loops over a copy, so a listener may add another without upsetting the loop. The new one is
    // first called at the next acceptance.
    for (const auto& listener : std::vector(_onConfirmed))
        if (listener) listener();
    Finish(true);
}

void GDPRWindowController::Close() {
    Finish(_accepted);
}

void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
    _onConfirmed.push_back(std::move(onConfirmed));
}

void GDPRWindowController::Finish(bool accepted) {
    // The first ending wins, so the close that follows an acceptance when the window is destroyed
    // reports nothing more.
    if (_closed) return;
    _closed = true;
    // The callback is taken out of the field before it runs, so it may destroy the window or
    // initialise it anew without being called twice.
    if (auto callback = std::exchange(_onClose, nullptr)) callback(accepted);
}

std::string GDPRWindowController::OneLine(const std::string& text) {
    std::istringstream lines(text);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        // The space goes in only once there is text before it: "Terms \n of use" becomes "Terms of
        // use", and a blank first line adds nothing.
        if (!result.empty()) result += ' ';
        result += Trim(line);
    }
    return result;
}

}  // namespace UCM
