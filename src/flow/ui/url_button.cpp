/*
 * Turns a button into a link whose target is its own visible text. OnCreate finds the button,
 * OnEnable and OnDisable hold the click subscription, and each click reads the address afresh, so
 * a text changed while enabled is honoured. A blank address ends the click quietly.
 */
#include "flow/ui/url_button.h"

#include "common/events/observable_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/ui/web_view_handler.h"

namespace Game::UI::Components {

namespace {

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // The second search cannot fail, since a non-blank was found above: for " a b " first is 1 and
    // the last is 3, so 3 characters are kept.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void URLButton::OnCreate() {
    thisButton = Owner().Get<Button>();
}

void URLButton::OnEnable() {
    // One subscription while enabled, so that a click opens the address once however often it was enabled.
    if (_click) _click->Dispose();
    _click = nullptr;
    if (thisButton) _click = Velmora::DisposableActions::AddListener(*thisButton, [this] { Open(); });
}

void URLButton::OnDisable() {
    if (_click) _click->Dispose();
    _click = nullptr;
}

std::string URLButton::Address() const {
    if (Owner().ChildCount() == 0) return {};
    Ref<Label> label = Owner().Child(0).Get<Label>();
    return label ? Trimmed(label->PlainText()) : std::string();
}

void URLButton::Open() {
    const std::string address = Address();
    if (address.empty()) return;
    if (Ref<WebViewHandler> handler = WebViewHandler::Instance()) handler->openURL(address);
}

}  // namespace Game::UI::Components
