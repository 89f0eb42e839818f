/*
 * Hands addresses to one shared browser object, installed through SetSystemBrowser; in the editor,
 * or before one is installed, an address is only logged.
 */
#include "flow/ui/web_view_handler.h"

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "flow/ui/system_browser.h"

namespace Game::UI::Components {

namespace {

// The function-local static is built on first use, so a browser can be installed however early in
// start-up that happens.
std::shared_ptr<ISystemBrowser>& Browser() {
    static std::shared_ptr<ISystemBrowser> browser;
    return browser;
}

}  // namespace

void WebViewHandler::SetSystemBrowser(std::shared_ptr<ISystemBrowser> browser) {
    Browser() = std::move(browser);
}

void WebViewHandler::openURL(const std::string& url) {
    if (Device::HasApplication() && Device::Application().IsEditor()) {
        Log::Info("WebViewHandler:: Cannot open WebView in Editor. URL:{}", url);
        return;
    }
    if (!Browser()) {
        Log::Warning("WebViewHandler:: No browser to open {}", url);
        return;
    }
    Browser()->OpenUrl(url);
}

}  // namespace Game::UI::Components
