/*
 * Passes an address to the shared WebViewHandler; an offline device or an absent handler drops the
 * request without a message.
 */
#include "flow/ui/url_opener.h"

#include "engine/device/device.h"
#include "engine/device/platform_settings.h"
#include "flow/ui/web_view_handler.h"

namespace Game::UI::Components {

void UrlOpener::TryToOpenUrl(const std::string& url) {
    if (!Device::Settings().online) return;
    if (Ref<WebViewHandler> handler = WebViewHandler::Instance()) handler->openURL(url);
}

}  // namespace Game::UI::Components
